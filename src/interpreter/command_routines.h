// The command routines that the two dispatchers call, by the window class that carries each.
// Every routine takes the script line index first and reports through the run messages;
// each is defined in the folder of the subsystem that carries it.
#pragma once

#include <string>

namespace rv::TForm2 {

// Mesh commands: nodes, coordinate systems, fills, copies, elements.
void Set_setten(int i);
void set_node_num(int i);
void Set_Ncompress(int i);
void Set_Node_Copy(int i);
void Set_Node_Copy_s(int i);
void Set_Node_Fill(int i);
int Set_Node_Merge(int i);  // returns the number of nodes deleted
void Set_Node_Del(int i);
int set_node_movem(int i);  // returns the index of the block's "end" line
void Set_Node_SymCopy(int i);
void Set_Node_SymCopy_s(int i);
void Set_Hokan_Z(int i);
void Define_short(int i);
void Set_Tuujyou(int i);
void Set_Entou(int i);
void Set_Entou_2(int i);
void Set_kyuu(int i);
void Set_Elem(int i);
void Set_Elem_Pro(int i, int k);
void Set_Elem_Copy(int i, bool shift);
void Set_Elem_Copys(int i, bool shift);
void Set_Elem_Copy_eshift(int i);
void Set_Elem_Copy_shell_solid(int i, bool flag);
void Set_Elem_Copy_solid_shell(int i);
void Set_Elem_Copy_solid_solid(int i);
void Set_Elem_Shell_Merge(int i);
void set_elem_del(int i);
void Set_elem_order(int i);
void Check_kakudo(int i);
void Set_R_Cover(int i);
void Set_ec_bunkatu(int i);
void Set_men(int i);
void Set_men_mk(int i);

// Selection.
void Set_nsel(int i);
void Set_esel_new(int i);
void Set_kyoyou(int i);

// Output list and solver decks.
void Set_ShutuRyoku(int i);
void Set_ShutuRyoku_Henkou(int i);
void Set_nout(int i);
void Set_eout_Quad4(int i);
void Set_eout_ansys(int i);
void Set_eout_Marc(int i, int knum, int kType);
void Set_Node_card(int i);
void Set_Elem_Card(int i);
void Set_keta(int i);
void Define_Solver(int i);
void Define_Kousoku(int i);
void Set_Byouga(int i);
void Set_version(int i);
void set_kousoku(int i);
void Set_Dennetu_Out(int i);
void Define_item_text_f18(int i);
void Define_button_f18(int i);
void input_infile(int i);

// Script values: variables, arrays, parameters, text items, IF statements, loops.
void Set_hensuu(int i);
void Set_Hairetu_define(int i);
void Set_Hairetu(int i);
void Set_Hairetu_narabi(int i);
void Set_jyousuu(int i);
void Set_Moji(int i);
std::string buf_to_buf(int i, const std::string& buf);
bool Set_If(int i);
bool Set_If_fread_and(int i, int kx, int andx);
bool Set_For_1(int i, int kkk);
bool Set_For_2(int i, int kkk);

// Parameter commands.
void Define_param(int i);
void Set_Combob(int i, int kx);
void Set_Combobx(int i);
void Set_Tikan(int i);

// Heat-exchanger edition.
void torikomi(int i);
void Define_fin_kabe();
void Set_fin(int i);

}  // namespace rv::TForm2

namespace rv::TForm3 {
void set_poason(int i);
void Set_Node_Fill_Rinkaku(int i);
void Set_Node_copy_sh(int i);
void Set_Node_copy_h(int i);
void set_elemcopy_nodeshell(int i);
void Npick_wa(int i);
void set_kaku_cover(int i);
void set_hensuu_to_futeisuu_k(int kkk);
}  // namespace rv::TForm3

namespace rv::TForm4 {
void Set_NEset_to(int i, int kind);
void Set_NEset_from(int i, int kind);
int hairetu_check_A(int i);
void niji_sakusei(int i, bool flag);
void set_pipe(int i);
}  // namespace rv::TForm4

namespace rv::TForm5 {
void set_koumoku(int i);
void Set_NEset_from_2(int i, int kind);
void Make_CNT_HEAT(int i, const std::string& buf);
}  // namespace rv::TForm5

namespace rv::TForm6 {
std::string set_nodecopy_head(int i);
}  // namespace rv::TForm6

namespace rv::TForm16 {
void nnnn_set(int i);
}  // namespace rv::TForm16

namespace rv::TForm17 {
void Set_Combo_zu(int i);
}  // namespace rv::TForm17
