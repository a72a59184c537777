#include "platform/memory_pages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/work_sharing.h"

// Synchronous collapse into large pages (Linux 6.1); an older system refuses it.
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace rv::platform {

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kLarge = std::uintptr_t{1} << 21;

// The whole pages of [start, start + bytes), or an empty range.
std::pair<void*, std::size_t> whole_pages(void* start, std::size_t bytes) {
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t from = (first + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t to = (first + bytes) & ~(kPage - 1);
  if (to <= from) return {nullptr, 0};
  return {reinterpret_cast<void*>(from), to - from};
}

// The ranges the helper thread of map_pages_ahead still has to map. The helper maps one large
// page of one range at a time, taking the range least far along, so that tables a loop fills
// side by side are mapped side by side; the ranges of map_pages_ahead_later only when no other
// range is left, in the order asked for. It lets go of `lock` while it maps a step, which
// stays named in `step` until done, so that the program can ask for more ranges meanwhile.
// A range inside a zeroed block (`zeroed_blocks`, start to end, each given back only after the
// helper's step in it) may be mapped by writes; any other may be given back unseen at any
// moment, and only the system maps it, which passes over pages that are gone.
struct PagesAhead {
  struct Range {
    std::uintptr_t from, next, to;
    bool later;
    bool in_zeroed_block;
    double done() const { return static_cast<double>(next - from) / static_cast<double>(to - from); }
  };
  std::mutex lock;
  std::condition_variable wake;       // a range was asked for
  std::condition_variable step_done;  // the step being mapped has ended
  std::vector<Range> ranges;
  std::pair<std::uintptr_t, std::uintptr_t> step{0, 0};
  std::map<std::uintptr_t, std::uintptr_t> zeroed_blocks;
  bool helper_started = false;

  bool inside_zeroed_block(std::uintptr_t from, std::uintptr_t to) const {
    const auto after = zeroed_blocks.upper_bound(from);
    return after != zeroed_blocks.begin() && std::prev(after)->second >= to;
  }
};

// The range the helper maps next: of the ranges due now the one least far along, else the
// first range asked for later.
std::vector<PagesAhead::Range>::iterator next_range(std::vector<PagesAhead::Range>& ranges) {
  auto best = ranges.end();
  for (auto it = ranges.begin(); it != ranges.end(); ++it) {
    if (best == ranges.end()) best = it;
    else if (it->later != best->later) best = it->later ? best : it;
    else if (!it->later && it->done() < best->done()) best = it;
  }
  return best;
}

// Never destroyed: the helper may still wait on it while the program ends.
PagesAhead& pages_ahead() {
  static PagesAhead* const queue = new PagesAhead;
  return *queue;
}

// The small pages of [from, to) mapped by the system in short steps, none holding the address
// space long.
void map_small_pages_now(std::uintptr_t from, std::uintptr_t to) {
#ifdef MADV_POPULATE_WRITE
  constexpr std::uintptr_t kShortStep = std::uintptr_t{256} << 10;
  for (std::uintptr_t at = from; at < to; at += kShortStep)
    ::madvise(reinterpret_cast<void*>(at), std::min(to, at + kShortStep) - at, MADV_POPULATE_WRITE);
#else
  (void)from;
  (void)to;
#endif
}

// Maps the page at `at` as a write does, without changing a byte, even one the program writes
// at the same moment: an atomic or of zero. A fault from a write holds only the lock of the
// range's own mapping, where the system's mapping in one step holds the lock of the whole
// address space, so that the program's own mapping and unmapping meanwhile wait for it.
void touch_for_writing(std::uintptr_t at) {
  auto* const byte = reinterpret_cast<unsigned char*>(at);
#if defined(__x86_64__) || defined(__i386__)
  // Written out, since a compiler may turn an atomic or of zero into a plain read.
  asm volatile("lock orb $0, %0" : "+m"(*byte) : : "memory");
#else
  __atomic_fetch_or(byte, 0, __ATOMIC_RELAXED);
#endif
}

// Maps the pages of [from, to), a part of one large page. The first write maps the whole large
// page where the range has them; the rest is mapped by the system in short steps, each of
// which returns at once over a large page, so that none holds the address space long.
void map_step(std::uintptr_t from, std::uintptr_t to) {
  touch_for_writing(from);
  map_small_pages_now(from + kPage, to);
}

void map_ahead_loop(PagesAhead* q) {
  std::unique_lock<std::mutex> hold(q->lock);
  for (;;) {
    q->wake.wait(hold, [q] { return !q->ranges.empty(); });
    const auto it = next_range(q->ranges);
    const std::uintptr_t step_from = it->next, step_end = std::min(it->to, (it->next + kLarge) & ~(kLarge - 1));
    it->next = step_end;
    const bool in_zeroed_block = it->in_zeroed_block;
    if (it->next >= it->to) q->ranges.erase(it);
    q->step = {step_from, step_end};
    hold.unlock();
    if (in_zeroed_block)
      map_step(step_from, step_end);
    else
      map_small_pages_now(step_from, step_end);
    hold.lock();
    q->step = {0, 0};
    q->step_done.notify_all();
  }
}

// Forgets the ranges inside [start, start + bytes), a block about to be given back, once the
// step the helper may be mapping there has ended.
void forget_pages_ahead(void* start, std::size_t bytes) {
  PagesAhead& q = pages_ahead();
  const auto from = reinterpret_cast<std::uintptr_t>(start);
  std::unique_lock<std::mutex> hold(q.lock);
  std::erase_if(q.ranges, [&](const PagesAhead::Range& r) { return r.next < from + bytes && r.to > from; });
  q.step_done.wait(hold, [&] { return q.step.first >= from + bytes || q.step.second <= from; });
}

// The bytes a block of `bytes` from allocate_zeroed_pages maps: whole large pages.
std::size_t mapped_bytes(std::size_t bytes) { return (bytes + kLarge - 1) & ~(kLarge - 1); }

// The system's page table of this process: one 64-bit entry a page, bit 63 set for a page in
// memory, bit 62 for a page put aside to disk. -1 where the system has none. Opened again in a
// child process, whose pages are its own.
int page_table_file() {
  static std::mutex lock;
  static int fd = -1;
  static pid_t opened_by = 0;
  std::lock_guard<std::mutex> hold(lock);
  if (opened_by != ::getpid()) {
    if (fd >= 0) ::close(fd);
    fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    opened_by = ::getpid();
  }
  return fd;
}

constexpr std::uint64_t kPageInUse = (std::uint64_t{1} << 63) | (std::uint64_t{1} << 62);

// Whether pages [first, first + count) (page numbers) are in use, appended to `used`; false
// where the system does not tell.
bool pages_in_use(std::uintptr_t first, std::size_t count, std::vector<bool>& used) {
  const int fd = page_table_file();
  if (fd < 0) return false;
  constexpr std::size_t kBatch = 4096;
  std::uint64_t entries[kBatch];
  for (std::size_t done = 0; done < count;) {
    const std::size_t n = std::min(kBatch, count - done);
    const auto offset = static_cast<off_t>((first + done) * sizeof(std::uint64_t));
    if (::pread(fd, entries, n * sizeof(std::uint64_t), offset) != static_cast<ssize_t>(n * sizeof(std::uint64_t))) return false;
    for (std::size_t k = 0; k < n; ++k) used.push_back((entries[k] & kPageInUse) != 0);
    done += n;
  }
  return true;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> written_parts(const void* start, std::size_t bytes) {
  // Below this a look at the page table costs more than writing the range.
  constexpr std::size_t kWorthAsking = std::size_t{64} << 10;
  if (bytes == 0) return {};
  if (bytes < kWorthAsking) return {{0, bytes}};
  const auto from = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t first_page = from / kPage, end_page = (from + bytes + kPage - 1) / kPage;
  std::vector<bool> used;
  used.reserve(end_page - first_page);
  if (!pages_in_use(first_page, end_page - first_page, used)) return {{0, bytes}};
  std::vector<std::pair<std::size_t, std::size_t>> parts;
  for (std::size_t k = 0; k < used.size();) {
    if (!used[k]) {
      ++k;
      continue;
    }
    std::size_t j = k;
    while (j < used.size() && used[j]) ++j;
    const std::uintptr_t a = std::max(from, (first_page + k) * kPage), b = std::min(from + bytes, (first_page + j) * kPage);
    parts.emplace_back(a - from, b - from);
    k = j;
  }
  return parts;
}

void zero_written_parts(void* start, std::size_t bytes) {
  auto* const p = static_cast<unsigned char*>(start);
  for (const auto& [a, b] : written_parts(start, bytes)) std::memset(p + a, 0, b - a);
}

namespace {

void queue_pages_ahead(void* start, std::size_t bytes, bool later) {
#ifdef MADV_POPULATE_WRITE
  // A large page or two about to be written is mapped quickly enough by the writes
  // themselves; a later step's pages are worth it from a few on.
  const std::size_t worth_it = later ? std::size_t{64} << 10 : kZeroedPagesFrom;
  if (bytes < worth_it || !helpers_run_beside()) return;
  const auto [p, n] = whole_pages(start, bytes);
  if (n == 0) return;
  const auto from = reinterpret_cast<std::uintptr_t>(p);
  PagesAhead& q = pages_ahead();
  {
    std::lock_guard<std::mutex> hold(q.lock);
    q.ranges.push_back({from, from, from + n, later, q.inside_zeroed_block(from, from + n)});
    if (!q.helper_started) {
      try {
        std::thread(map_ahead_loop, &q).detach();
        q.helper_started = true;
      } catch (const std::system_error&) {
        q.ranges.clear();  // no thread to be had: the writes map their pages themselves
        return;
      }
    }
  }
  q.wake.notify_one();
#else
  (void)start;
  (void)bytes;
  (void)later;
#endif
}

}  // namespace

void map_pages_ahead(void* start, std::size_t bytes) { queue_pages_ahead(start, bytes, false); }

void map_pages_ahead_later(void* start, std::size_t bytes) { queue_pages_ahead(start, bytes, true); }

void map_large_pages_ahead(void* start, std::size_t bytes) {
  // Below this the writes' own faults cost less than asking the system.
  constexpr std::size_t kWorthMapping = std::size_t{64} << 10;
  if (bytes < kWorthMapping) return;
  const auto [p, n] = whole_pages(start, bytes);
  if (n == 0) return;
  const auto from = reinterpret_cast<std::uintptr_t>(p), to = from + n;
  const std::uintptr_t large_from = (from + kLarge - 1) & ~(kLarge - 1), large_to = to & ~(kLarge - 1);
  if (large_from >= large_to) {
    map_small_pages_now(from, to);
    return;
  }
  // The small pages before the first large page and after the last are mapped here and now (a
  // fault a page costs far more than the system's mapping of them); the large pages by the
  // helper, beside the writes. The advice may be missing on an older system; the pages are
  // then small.
  map_small_pages_now(from, large_from);
  map_small_pages_now(large_to, to);
  ::madvise(reinterpret_cast<void*>(large_from), large_to - large_from, MADV_HUGEPAGE);
  map_pages_ahead(reinterpret_cast<void*>(large_from), large_to - large_from);
}

void prepare_pages_for_writing(void* start, std::size_t bytes) {
  // A block smaller than this is touched quickly enough page by page.
  constexpr std::size_t kWorthIt = std::size_t{1} << 21;
  if (bytes < kWorthIt) return;
  const auto from = (reinterpret_cast<std::uintptr_t>(start) + kPage - 1) & ~(kPage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(kPage - 1);
  if (to <= from) return;
  void* const p = reinterpret_cast<void*>(from);
  // Either advice may be missing on an older system; the writes then fault page by page.
  ::madvise(p, to - from, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
  ::madvise(p, to - from, MADV_POPULATE_WRITE);
#endif
}

void keep_small_pages(void* start, std::size_t bytes) {
  const auto [p, n] = whole_pages(start, std::min(bytes, kSmallPagesPart));
  if (n > 0) ::madvise(p, n, MADV_NOHUGEPAGE);
}

namespace {

// The large pages of [start, start + bytes) whose small pages are mostly written made now. One
// holding a few written pages (a small model's first rows) stays in small pages: making it
// would cost a whole large page of new memory and a copy, for rows that a pass reads in a few
// small pages. Where the system does not tell which pages are written, every large page that
// holds one is made.
void make_mostly_written_large_pages(void* start, std::size_t bytes) {
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t from = (first + kLarge - 1) & ~(kLarge - 1), to = (first + bytes) & ~(kLarge - 1);
  if (to <= from) return;
  constexpr std::size_t kPagesPerLarge = kLarge / kPage;
  std::vector<bool> used;
  used.reserve((to - from) / kPage);
  if (!pages_in_use(from / kPage, (to - from) / kPage, used)) {
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_COLLAPSE);
    return;
  }
  for (std::size_t k = 0; k < used.size(); k += kPagesPerLarge) {
    const auto written = static_cast<std::size_t>(std::count(used.begin() + static_cast<std::ptrdiff_t>(k),
                                                             used.begin() + static_cast<std::ptrdiff_t>(k + kPagesPerLarge), true));
    if (2 * written >= kPagesPerLarge) ::madvise(reinterpret_cast<void*>(from + k * kPage), kLarge, MADV_COLLAPSE);
  }
}

}  // namespace

void use_large_pages(void* start, std::size_t bytes) {
  const auto [p, n] = whole_pages(start, bytes);
  if (n == 0) return;
  // Either advice may be missing on an older system; the table then keeps its small pages.
  ::madvise(p, n, MADV_HUGEPAGE);
  // Pages past the first part of a table are large from their first write; the first part may
  // hold small pages written while the model was small.
  make_mostly_written_large_pages(start, std::min(bytes, kSmallPagesPart + kLarge));
}

void* allocate_zeroed_pages(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  // The block is whole large pages starting on a large-page boundary, so that every large page
  // asked for lies inside it, the one holding its last entry too: the system is asked for a
  // large page more, and the parts before the boundary and after the block are given back.
  const std::size_t size = mapped_bytes(bytes);
  void* const mapped = ::mmap(nullptr, size + kLarge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (base + kLarge - 1) & ~(kLarge - 1);
  const std::uintptr_t end = aligned + size;
  if (aligned > base) ::munmap(mapped, aligned - base);
  if (base + size + kLarge > end) ::munmap(reinterpret_cast<void*>(end), base + size + kLarge - end);
  void* const p = reinterpret_cast<void*>(aligned);
  {
    PagesAhead& q = pages_ahead();
    std::lock_guard<std::mutex> hold(q.lock);
    q.zeroed_blocks.emplace(aligned, end);
  }
  // Large pages only past the part a small model uses: rows near the start stay in small pages.
  const std::uintptr_t from = (aligned + kSmallPagesPart + kLarge - 1) & ~(kLarge - 1);
  if (end > from) ::madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
  // The room past the last entry, never written itself, goes with a large page over the end
  // (from the page holding the last entry, which large pages over the entries stop short of).
  const std::uintptr_t past = (aligned + bytes) & ~(kPage - 1);
  if (end > past && past < from) ::madvise(reinterpret_cast<void*>(past), std::min(end, from) - past, MADV_HUGEPAGE);
  return p;
}

void free_zeroed_pages(void* block, std::size_t bytes) {
  if (!block) return;
  {
    // Ranges asked for from now on are mapped by the system alone.
    PagesAhead& q = pages_ahead();
    std::lock_guard<std::mutex> hold(q.lock);
    q.zeroed_blocks.erase(reinterpret_cast<std::uintptr_t>(block));
  }
  forget_pages_ahead(block, bytes);
  ::munmap(block, mapped_bytes(bytes));
}

void zero_pages_again(void* block, std::size_t bytes) {
  if (!block) return;
  forget_pages_ahead(block, bytes);
  if (::madvise(block, mapped_bytes(bytes), MADV_DONTNEED) != 0) std::memset(block, 0, bytes);
}

ByteBlock::ByteBlock(std::size_t size) : size_(size) {
  if (size == 0) return;
  if (size >= kZeroedPagesFrom) {
    data_ = static_cast<char*>(allocate_zeroed_pages(size));
    if (!data_) throw std::bad_alloc();
    use_large_pages(data_, size);
  } else {
    data_ = new char[size];
  }
}

ByteBlock::~ByteBlock() { release(); }

ByteBlock::ByteBlock(ByteBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void ByteBlock::release() noexcept {
  if (!data_) return;
  if (size_ >= kZeroedPagesFrom) free_zeroed_pages(data_, size_);
  else delete[] data_;
  data_ = nullptr;
  size_ = 0;
}

}  // namespace rv::platform
