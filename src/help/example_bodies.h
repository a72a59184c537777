// Bodies of the example scripts, written once with the English command words; a comment's
// Japanese half follows " | ". Used by example_scripts.cpp only.
#pragma once

#include <string>
#include <vector>

#include "help/help_examples.h"

namespace rv::help {

// Strides follow from the divisions: 20/2 gives NW = NL = NT = 10, so AD = 11 and LAY = 11*11 =
// 121. Rounding changes the real mesh size: DD = 3 gives 7 divisions of 2.86. Each side is at
// least DD long, so no count falls to 0. Copy counts include the source, hence NL+1 node rows but
// NL element rows.
inline constexpr const char* kHexaSolid1 = R"(haba_input==20                         ! width (z) | 幅（z）
Lnaga_input==20                        ! length (x) | 長さ（x）
Taka_input==20                         ! height (y) | 高さ（y）
DD_input==2                            ! mesh length | メッシュ長さ

change_para,"Width-Length-Height",haba_input,Lnaga_input,Taka_input
change_para,"Mesh Length",DD_input

DD=DD_input>0.1
haba=haba_input>DD
Lnaga=Lnaga_input>DD
Taka=Taka_input>DD
changed_para,DD_input,DD
NW=inx(haba/DD+0.5)
NL=inx(Lnaga/DD+0.5)
NT=inx(Taka/DD+0.5)
AD=NW+1                                ! node increment of a row | 列の節点番号増分
LAY=AD*(NL+1)                          ! node increment of a layer | 層の節点番号増分

node,1,0,0,0, NW+1,0,0,haba            ! node line along z | z方向の節点列
nodecopy,NL+1,AD,1,NW+1,,Lnaga,m,m     ! rows across x | x方向にコピー
elem,1,2,2+AD,1+AD                     ! one shell | シェル要素を１つ作成
elemcopy,NW,1,-1
elemcopy,NL,AD,-NW                     ! one layer of shells | シェル１層
nodecopy,NT+1,LAY,1,LAY,,m,Taka,m      ! layers up y | y方向に層をコピー

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,all
elemcopy,shells,LAY,sall               ! shells turned into solids | シェルをソリッドに転換
elemcopy,NT,LAY,-NW*NL                 ! solids copied up | ソリッドを上へコピー
end)";

// Same block as kHexaSolid1, with the trailing 1 of the first nodecopy replacing elem and two
// elemcopy lines. The second nodecopy must stay without it: elemsel,all should find just the one
// shell layer that becomes solids. The count -NW*NL, 100 elements by default, has to match that
// layer.
inline constexpr const char* kHexaSolid2 = R"(haba_input==20                         ! width (z) | 幅（z）
Lnaga_input==20                        ! length (x) | 長さ（x）
Taka_input==20                         ! height (y) | 高さ（y）
DD_input==2                            ! mesh length | メッシュ長さ

change_para,"Width-Length-Height",haba_input,Lnaga_input,Taka_input
change_para,"Mesh Length",DD_input

DD=DD_input>0.1
haba=haba_input>DD
Lnaga=Lnaga_input>DD
Taka=Taka_input>DD
changed_para,DD_input,DD
NW=inx(haba/DD+0.5)
NL=inx(Lnaga/DD+0.5)
NT=inx(Taka/DD+0.5)
AD=NW+1
LAY=AD*(NL+1)

node,1,0,0,0, NW+1,0,0,haba
nodecopy,NL+1,AD,1,NW+1,,Lnaga,m,m,,,,1    ! the copy makes the first shell layer | コピーで１層目のシェルを作成
nodecopy,NT+1,LAY,1,LAY,,m,Taka,m

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,all
elemcopy,shells,LAY,sall
elemcopy,NT,LAY,-NW*NL
end)";

// A ring has NTH+1 = 25 nodes 15 degrees apart, so node 25 lies on node 1. The duplicate lets elem
// and elemcopy use one regular stride up to the seam, which is why node_merge comes last. It
// follows quit, so a trial build shows the pipe with its seam still double.
inline constexpr const char* kShellPipe1 = R"(Dia_input==20                          ! diameter | 直径
Lnaga_input==200                       ! length | 長さ
NTH_input==24                          ! divisions around | 周方向分割数
NL_input==20                           ! divisions along | 長さ方向分割数

change_para,"Diameter-Length",Dia_input,Lnaga_input
change_para,"Num. of Grid  Round-Length",NTH_input,NL_input

Dia=Dia_input>1
Lnaga=Lnaga_input>1
NTH=NTH_input>4
NL=NL_input>1
changed_para,Dia_input,Dia
AD=NTH+1

cylind_coordinate,0,0,0,0,0,0          ! cylindrical system about z | z軸回りの円筒系
node,1,Dia/2,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0      ! a ring over 360 degrees | 360度の節点リング
nodecopy,NL+1,AD,1,AD,,0,0,Lnaga/NL    ! rings along the axis | 軸方向にコピー
elem,1,2,2+AD,1+AD
elemcopy,NTH,1,-1                      ! around | 周方向
elemcopy,NL,AD,-NTH                    ! along | 長さ方向
global

quit                                   ! a trial build stops here | 仮作成はここで停止
nodesel,all
node_merge,0.01                        ! the seam is closed | 継ぎ目を閉じる
end)";

// Gives the tube of kShellPipe1 without elem or elemcopy: 21 rings of 25 nodes yield 20*24 = 480
// shells. Just the axial copy carries the trailing 1, because the first copy has a single node as
// its source and forms a line.
inline constexpr const char* kShellPipe2 = R"(Dia_input==20
Lnaga_input==200
NTH_input==24
NL_input==20

change_para,"Diameter-Length",Dia_input,Lnaga_input
change_para,"Num. of Grid  Round-Length",NTH_input,NL_input

Dia=Dia_input>1
Lnaga=Lnaga_input>1
NTH=NTH_input>4
NL=NL_input>1
changed_para,Dia_input,Dia
AD=NTH+1

cylind_coordinate,0,0,0,0,0,0
node,1,Dia/2,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
nodecopy,NL+1,AD,1,AD,,0,0,Lnaga/NL,,,,1   ! the copy makes the elements | コピーで要素を同時作成
global

quit                                   ! a trial build stops here | 仮作成はここで停止
nodesel,all
node_merge,0.01
end)";

// T is capped at Dia/4, half the radius, so the bore never closes: Dia = 20 allows a wall of 5 at
// most. Four circles spaced T/3 enclose three layers, so a section holds SEC = 4*33 = 132 nodes
// and 3*32 = 96 shells. The last elemcopy must repeat exactly those 96 after their conversion.
inline constexpr const char* kSolidPipe1 = R"(Dia_input==20                          ! outer diameter | 外径
Lnaga_input==200                       ! length | 長さ
T_input==2                             ! wall | 肉厚
NTH_input==32
NL_input==20

change_para,"Diameter-Length-Wall",Dia_input,Lnaga_input,T_input
change_para,"Num. of Grid  Round-Length",NTH_input,NL_input

Dia=Dia_input>1
T=T_input<Dia/4
Lnaga=Lnaga_input>1
NTH=NTH_input>8
NL=NL_input>1
changed_para,T_input,T
AD=NTH+1
SEC=4*AD                               ! nodes of a cross-section | 断面の節点数

cylind_coordinate,0,0,0,0,0,0
node,1,Dia/2,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
nodecopy,4,AD,1,AD,,-T/3,0,0           ! through the wall in 3 layers | 肉厚方向に３層
elem,1,2,2+AD,1+AD
elemcopy,NTH,1,-1
elemcopy,3,AD,-NTH                     ! the cross-section of shells | 断面のシェル
nodecopy,NL+1,SEC,1,SEC,,0,0,Lnaga/NL

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,all
elemcopy,shells,SEC,sall               ! turned into solids | ソリッドに転換
elemcopy,NL,SEC,-3*NTH
global
nodesel,all
node_merge,0.01
end)";

// The radial copy carries the trailing 1 and makes the 96 section shells; the axial copy makes
// nodes alone, so elemsel,all picks up nothing but that section. The merge waits until the solids
// are copied, since SEC counts the double seam nodes.
inline constexpr const char* kSolidPipe2 = R"(Dia_input==20
Lnaga_input==200
T_input==2
NTH_input==32
NL_input==20

change_para,"Diameter-Length-Wall",Dia_input,Lnaga_input,T_input
change_para,"Num. of Grid  Round-Length",NTH_input,NL_input

Dia=Dia_input>1
T=T_input<Dia/4
Lnaga=Lnaga_input>1
NTH=NTH_input>8
NL=NL_input>1
changed_para,T_input,T
AD=NTH+1
SEC=4*AD

cylind_coordinate,0,0,0,0,0,0
node,1,Dia/2,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
nodecopy,4,AD,1,AD,,-T/3,0,0,,,,1      ! the copy makes the cross-section shells | コピーで断面のシェルを作成
nodecopy,NL+1,SEC,1,SEC,,0,0,Lnaga/NL

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,all
elemcopy,shells,SEC,sall
elemcopy,NL,SEC,-3*NTH
global
nodesel,all
node_merge,0.01
end)";

// NRH is rounded to a multiple of 4, so 17 becomes 16 and 18 becomes 20, and the quarters 1 to 5,
// 5 to 9, 9 to 13 and 13 to 17 share end nodes. Unlike the pipes, the section is merged before it
// is copied: its strides are read from nodemax and elemmax, not computed, and must describe the
// finished section.
inline constexpr const char* kSolidShaft = R"(Dia_input==20                          ! diameter | 直径
Lnaga_input==200                       ! length | 長さ
NRH_input==16                          ! nodes on the circle (at least 16) | 円周の節点数（16以上）
NL_input==20
NRR_input==2                           ! cover divisions from outline to core | 外周から中心部までの分割数

change_para,"Diameter-Length",Dia_input,Lnaga_input
change_para,"Num. of Grid  Round-Length-Cover",NRH_input,NL_input,NRR_input

Dia=Dia_input>1
Lnaga=Lnaga_input>1
NRH=NRH_input>16
NRH=inx(NRH/4+0.5)*4                   ! four equal quarters | ４等分できる数にする
NL=NL_input>1
NRR=NRR_input>1
changed_para,NRH_input,NRH
Q=NRH/4

cylind_coordinate,0,0,0,0,0,0
node,1,Dia/2,0,0
nodecopy,NRH+1,1,1,1,,0,360/NRH,0      ! the circle | 円周の節点
loop1,j=0,j=3                          ! each quarter filled by the cover | ４分割してカバーで埋める
  nodesel,n,n,1+j*Q,1+(j+1)*Q
  rcover_ij,NRR,0
  rcover
loopend1
nodesel,all
node_merge,0.01
NS=nodemax
NE=elemmax
nodecopy,NL+1,NS,1,NS,,0,0,Lnaga/NL    ! along the axis | 軸方向にコピー

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,all
elemcopy,shells,NS,sall                ! turned into solids | ソリッドに転換
elemcopy,NL,NS,-NE
global
end)";

// Pch is at least 21 against a fixed diameter of 20, so the legs cannot touch. The bend turns the
// leg's end ring, nodes 626 to 650 by default, through 180 degrees; elemcopy counts NP1+1 because
// the leg's last element ring is the source. Mirrored nodes are offset by 2000, so leg and bend
// numbers must stay below that; the bend ends at 1100.
inline constexpr const char* kHairpin1 = R"(Lnaga_input==180                       ! leg length | 直管長さ
NTH_input==24
NL_input==25
Pch_input==45                          ! pipe pitch | 管ピッチ
NP1_input==18                          ! bend divisions | 曲げ部分割数

change_para,"Length-Pitch",Lnaga_input,Pch_input
change_para,"Num. of Grid  Round-Length-Bend",NTH_input,NL_input,NP1_input

Dia=20
Lnaga=Lnaga_input>1
NTH=NTH_input>8
NL=NL_input>1
Pch=Pch_input>Dia+1
NP1=NP1_input>4
changed_para,Pch_input,Pch
AD=NTH+1

cylind_coordinate,Pch/2,0,0,0,0,0      ! the first leg | 直管１
node,1,Dia/2,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
nodecopy,NL+1,AD,1,AD,,0,0,Lnaga/NL
elem,1,2,2+AD,1+AD
elemcopy,NTH,1,-1
elemcopy,NL,AD,-NTH
N1=NL*AD+1
N2=N1+NTH
cylind_coordinate,0,0,Lnaga,90,0,0     ! the bend about a second system | 曲げ部の円筒系
nodecopy,NP1+1,AD,N1,N2,,0,180/NP1,0
elemcopy,NP1+1,AD,-NTH
global

quit                                   ! a trial build stops here | 仮作成はここで停止
symmcopy,1,N2,2000,0                   ! the second leg mirrored at x = 0 | x=0 で対称にコピー
elemcopy,-2,2000,1,NL*NTH              ! its elements in reversed node order | 節点順を逆にしてコピー
nodesel,all
node_merge,0.01
end)";

// Follows the pipe in one direction instead of mirroring, so neither a number offset nor reversed
// elements are needed. The second leg starts from the bend's last ring, N3 = 626+18*25 = 1076 to
// N4 = 1100, and the negative step of -7.2 leads back to z = 0. Ring counts include the shared
// source ring.
inline constexpr const char* kHairpin2 = R"(Lnaga_input==180
NTH_input==24
NL_input==25
Pch_input==45
NP_input==18                           ! bend divisions | 曲げ部分割数

change_para,"Length-Pitch",Lnaga_input,Pch_input
change_para,"Num. of Grid  Round-Length-Bend",NTH_input,NL_input,NP_input

Dia=20
Lnaga=Lnaga_input>1
NTH=NTH_input>8
NL=NL_input>1
Pch=Pch_input>Dia+1
NP=NP_input>4
changed_para,Pch_input,Pch
AD=NTH+1

cylind_coordinate,Pch/2,0,0,0,0,0
node,1,Dia/2,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
nodecopy,NL+1,AD,1,AD,,0,0,Lnaga/NL,,,,1
N1=NL*AD+1
N2=N1+NTH
cylind_coordinate,0,0,Lnaga,90,0,0
nodecopy,NP+1,AD,N1,N2,,0,180/NP,0,,,,1
N3=N1+NP*AD
N4=N3+NTH
cylind_coordinate,-Pch/2,0,0,0,0,0     ! a further copy makes the second leg | ２本目の直管
nodecopy,NL+1,AD,N3,N4,,0,0,-Lnaga/NL,,,,1
global

quit                                   ! a trial build stops here | 仮作成はここで停止
nodesel,all
node_merge,0.01
end)";

// The wall limits cannot conflict: Dia is at least 4, so Dia/4 is at least 1, above the minimum of
// 0.2. Each layer gets its property number before the copy that creates it, and the final
// selections rely on those numbers to separate the surfaces. A section has 75 nodes and 48
// elements; the bend therefore starts at N1 = 30*75+1 = 2251. NN is read after the bend to keep
// mirrored nodes clear of it.
inline constexpr const char* kSolidHairpin = R"(Lnaga_input==150
Pch_input==45
T_input==5                             ! wall | 肉厚
Dia_input==20

change_para,"Length-Pitch",Lnaga_input,Pch_input
change_para,"Diameter-Wall",Dia_input,T_input

Dia=Dia_input>4
T=T_input<Dia/4
T=T>0.2
Lnaga=Lnaga_input>1
Pch=Pch_input>Dia+1
changed_para,T_input,T
NTH=24
NL=inx(Lnaga/5)>2
NP=12
AD=NTH+1
SEC=3*AD

cylind_coordinate,Pch/2,0,0,0,0,0
node,1,Dia/2,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
real,2                                 ! the outer wall layer | 外側の層
nodecopy,2,AD,1,AD,,-T/2,0,0,,,,1
real,3                                 ! the inner wall layer | 内側の層
nodecopy,2,AD,AD+1,2*AD,,-T/2,0,0,,,,1
nodecopy,NL+1,SEC,1,SEC,,0,0,Lnaga/NL
elemsel,all
elemcopy,shells,SEC,sall
elemcopy,NL,SEC,-2*NTH
N1=NL*SEC+1
N2=N1+SEC-1
cylind_coordinate,0,0,Lnaga,90,0,0
nodecopy,NP+1,SEC,N1,N2,,0,180/NP,0
elemcopy,NP+1,SEC,-2*NTH
global

quit                                   ! a trial build stops here | 仮作成はここで停止
NN=nodemax
symmcopy,1,(NL+1)*SEC,NN,0
elemsel,n,e,1,NL*2*NTH
elemcopy,-2,NN,sall
nodesel,all
node_merge,0.01
elemsel,n,real,2,2
elemsel,set_to,hyoumen
elemsel,n,real,3,3
elemsel,set_to,naimen
end)";

// The key shaft in the chosen words (filled in example_bodies.cpp).
extern const char* const kKeyShaft;

// Examples that exist in one list only or whose bodies live in example_bodies.cpp.
struct ExtraExample {
  const char* japanese;  // entry of the Japanese list, or nullptr
  const char* english;   // entry of the English list, or nullptr
  // Not owned; must point to text that outlives the table.
  const char* body;
  const char* note;      // added to the Japanese title line, or nullptr
};
const std::vector<ExtraExample>& extra_examples();

struct ExplanationPage {
  std::string entry;
  ExampleText text;
};
std::vector<ExplanationPage> explanation_pages();

}  // namespace rv::help
