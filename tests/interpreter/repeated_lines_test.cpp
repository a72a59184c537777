// Lines that run again and again — loop passes, a line whose variable was set anew since its
// last pass, one-line IFs and jumps that choose another command on another pass, and the same
// line number holding another text in a chained file — give the deck that the same
// statements give written out once each, as a user runs them: `rodaruvur OUTPUT SCRIPT LOG`.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "interpreter_test_support.h"
#include "platform/encoding.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// The deck's head: a CalculiX deck with reals written to 19 digits, so that every digit a
// value keeps shows.
const Lines kHead = {"solver,calculix,out.inp", "format,24,2"};
const Lines kTail = {"output,\"*NODE\"", "nodesel,all", "output_node,calc", "end"};

class RepeatedLines : public InterpreterTest {
 protected:
  static void write_script(const fs::path& path, const Lines& utf8_lines) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : utf8_lines) out << platform::sjis(l) << "\r\n";
  }
  static std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Runs the script (and the chained scripts beside it) in a folder of its own and returns
  // the deck; empty when the run failed.
  std::string deck_of(const std::string& folder, const Lines& body, const std::vector<std::pair<std::string, Lines>>& chained = {}) {
    const fs::path dir = home_ / folder;
    Lines script = kHead;
    script.insert(script.end(), body.begin(), body.end());
    script.insert(script.end(), kTail.begin(), kTail.end());
    write_script(dir / "main.kva", script);
    for (const auto& [name, lines] : chained) write_script(dir / (name + ".kva"), lines);
    const std::string command = "XDG_DATA_HOME='" + home_.string() + "' HOME='" + home_.string() + "' '" RV_BINARY
                                "' '" + (dir / "out.inp").string() + "' '" + (dir / "main.kva").string() + "' '" +
                                (dir / "log.txt").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ADD_FAILURE() << folder << ": " << platform::cp932_to_utf8(read_file(dir / "stderr.txt"));
      return {};
    }
    return read_file(dir / "out.inp");
  }
};

TEST_F(RepeatedLines, GiveTheDeckOfTheSameStatementsWrittenOutOnce) {
  struct Case {
    const char* name;
    Lines looped;
    Lines written_out;
    std::vector<std::pair<std::string, Lines>> chained;
  };
  const Case cases[] = {
      {"variable set anew between passes",
       {"a=1", "loop1,i=1,i=3", "  node,i,a*i,sin(i*a),a/3", "  a=a+0.5", "loopend1"},
       {"a=1", "node,1,a*1,sin(1*a),a/3", "a=a+0.5", "node,2,a*2,sin(2*a),a/3", "a=a+0.5",
        "node,3,a*3,sin(3*a),a/3", "a=a+0.5"}},
      {"one-line IF taking another command",
       {"b=0", "loop1,i=1,i=4", "  if,i>2,then,b=b+i/7", "  if,i<=2,then,node,10+i,b,i,0", "  node,20+i,b,i/3,0",
        "loopend1"},
       {"b=0", "node,11,b,1,0", "node,21,b,1/3,0", "node,12,b,2,0", "node,22,b,2/3,0", "b=b+3/7",
        "node,23,b,3/3,0", "b=b+4/7", "node,24,b,4/3,0"}},
      {"jump over a line on one pass",
       {"loop1,i=1,i=4", "  if,i=2,then,goto,skip", "  c=cos(i*20)/7", "  node,40+i,c,i,0", "  !skip", "loopend1"},
       {"c=cos(1*20)/7", "node,41,c,1,0", "c=cos(3*20)/7", "node,43,c,3,0", "c=cos(4*20)/7", "node,44,c,4,0"}},
      {"built-in value names and plain texts on one line number",
       {"node,1,1.5,2.5,3.5", "node,2,4,5,6", "loop1,i=1,i=2", "  d=nodex,1", "  e=dist,1,2", "  f=sin(i)/3",
        "loopend1", "inputfile,sub", "node,3,d,e,f"},
       {"node,1,1.5,2.5,3.5", "node,2,4,5,6", "d=nodex,1", "e=dist,1,2", "f=sin(1)/3", "d=nodex,1", "e=dist,1,2",
        "f=sin(2)/3", "loop1,i=1,i=2", "  d=sin(i)/9", "  e=nodey,2", "  f=i/3", "loopend1", "node,3,d,e,f"},
       {{"sub", {"loop1,i=1,i=2", "  d=sin(i)/9", "  e=nodey,2", "  f=i/3", "loopend1", "end"}}}},
      {"the variable and node words in both languages and any case",
       {"loop1,i=1,i=2", "  Temp,q,i/3", "  変数,r,2/7+i", "  NODE,30+i,q,r,q*r", "  節点,32+i,r,q,r/q",
        "  A=i/6", "  node,34+i,a,A,a*A", "loopend1"},
       {"temp,q,1/3", "変数,r,2/7+1", "node,31,q,r,q*r", "節点,33,r,q,r/q", "a=1/6", "node,35,a,a,a*a",
        "q=2/3", "r=2/7+2", "node,32,q,r,q*r", "node,34,r,q,r/q", "a=2/6", "node,36,a,a,a*a"}},
      {"a parameter's name taken by a variable between passes",
       {"p==2", "loop1,i=1,i=2", "  node,50+i,p*i,i,0", "  p=5", "loopend1"},
       {"p==2", "node,51,p*1,1,0", "p=5", "node,52,p*2,2,0", "p=5"}},
      {"another variable set on the same line number of a chained file",
       {"loop1,i=1,i=2", "  g=i/7", "loopend1", "inputfile,sub", "node,5,g,h,G*H"},
       {"g=1/7", "g=2/7", "h=1/9", "h=2/9", "node,5,g,h,G*H"},
       {{"sub", {"!a", "!b", "loop1,i=1,i=2", "  h=i/9", "loopend1", "end"}}}},
  };
  int k = 0;
  for (const Case& c : cases) {
    const std::string looped = deck_of("looped" + std::to_string(k), c.looped, c.chained);
    const std::string once = deck_of("once" + std::to_string(k), c.written_out);
    ++k;
    EXPECT_FALSE(looped.empty()) << c.name;
    EXPECT_EQ(looped, once) << c.name;
  }
}

TEST_F(RepeatedLines, ValuesKeepFifteenDigitsOnEveryPass) {
  // 1/3 is kept as 0.333333333333333 and sin(60) as 0.866025403784439, however the text
  // groups it, on the first pass and on the next.
  const std::string deck = deck_of("digits", {"loop1,i=1,i=2", "  q=(1/3)*i", "  r=1/3*i", "  s=sin(30*i)",
                                              "  node,i,q,r,s", "loopend1"});
  EXPECT_NE(deck.find("       1,3.333333333333329818E-01,3.333333333333329818E-01,5.000000000000000000E-01,"),
            std::string::npos)
      << deck;
  EXPECT_NE(deck.find("       2,6.666666666666659635E-01,6.666666666666669627E-01,8.660254037844390407E-01,"),
            std::string::npos)
      << deck;
}

}  // namespace
}  // namespace rv
