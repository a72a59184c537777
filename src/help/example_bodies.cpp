// Bodies of the example scripts that are not plain variations of one another, and the list
// of the examples that exist in one list only.
#include "help/example_bodies.h"

namespace rv::help {

// Builds one cross-section, then 28 copies of it 4 apart, so the length is 27*4 = 108. The limits
// 20, 44, 64 and 88 in the later selections depend on that spacing and must change with it. NB is
// rounded to an even number, 11 becoming 12, and neighbouring quarters share an end node (1 to 11,
// 11 to 21). NS and NE are read after the merge and before the long copy, because they serve as
// its node and element strides. The header's extern declaration gives this const pointer external
// linkage.
const char* const kKeyShaft = R"(nbun==10                               ! divisions of the square | 正方形の分割数
skaku==45                              ! key angle in degrees | キー角度
nb_sho==3                              ! divisions of the rounded parts | 丸み部の分割数

change_para,"Divisions-Key angle-Round",nbun,skaku,nb_sho

NB=nbun>2
NB=inx(NB/2+0.5)*2
NS2=nb_sho>1
R=10
A=R/2
real,2                                 ! every element property 2 | 全要素を属性２で作成
cylind_coordinate,0,0,0,0,0,0
node,1,R,0,0
nodecopy,4*NB+1,1,1,1,,0,360/(4*NB),0
loop1,j=0,j=3                          ! four quarters, each a square core with its rounded part | ４分割　正方形の芯と丸み部
  nodesel,n,n,1+j*NB,1+(j+1)*NB
  rcover_ij,NS2,0,,skaku
  rcover
loopend1
nodesel,all
node_merge,0.01
global
NS=nodemax
NE=elemmax
nodecopy,28,NS,1,NS,,0,0,4             ! segments 20, 24, 20, 24, 20 long | 長さ20 24 20 24 20 の５区間
elemsel,all
elemcopy,shells,NS,sall
elemcopy,27,NS,-NE

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,n,y,A,R                        ! above the core in the first end segment | 端の区間　芯の上
elemsel,r,z,0,20
elemdelete,sall,1
elemsel,n,y,-R,-A
elemsel,r,z,0,20
elemdelete,sall,1
elemsel,n,y,A,R
elemsel,r,z,88,108
elemdelete,sall,1
elemsel,n,y,-R,-A
elemsel,r,z,88,108
elemdelete,sall,1
elemsel,n,x,A,R                        ! beside the core in the middle segment | 中央の区間　芯の横
elemsel,r,z,44,64
elemdelete,sall,1
elemsel,n,x,-R,-A
elemsel,r,z,44,64
elemdelete,sall,1
elemsel,n,x,-A,A
elemsel,r,y,-A,A
real,1,sall                            ! the core | 芯
elemsel,n,y,A,R
elemsel,a,y,-R,-A
elemsel,r,z,20,88
real,3,sall                            ! above and below the core between the end segments | 芯の上下
nodesel,all
end)";

namespace {

// Each region has its own block of node numbers from 1001, 2001, 3001 and 5001, so borders exist
// twice until node_merge joins them. With the defaults region 4 gets 10+5+5 = 20 divisions over a
// width of 20, which puts its lower nodes on the upper nodes of the three regions below. Division
// counts are rounded and kept at 1 or more: DELT = 3 gives inx(10/3+0.5) = 3. Regions 1 and 2 have
// 1000 numbers each before the next block starts, and the thickening offset of 10000 must stay
// above every node number in use.
constexpr const char* kDividedArea = R"(DELT==1                                ! mesh width | メッシュ幅
y1==10                                 ! row heights | 行の高さ
Y2==5
x1==10                                 ! column widths | 列の幅
X2==5
X3==5

change_para,"Mesh width",DELT
change_para,"Widths x1-X2-X3",x1,X2,X3
change_para,"Heights y1-Y2",y1,Y2

D=DELT>0.1
changed_para,DELT,D
nx1=inx(x1/D+0.5)>1
nx2=inx(X2/D+0.5)>1
nx3=inx(X3/D+0.5)>1
ny1=inx(y1/D+0.5)>1
ny2=inx(Y2/D+0.5)>1
XB=x1+X2
XC=XB+X3
NX=nx1+nx2+nx3

real,1                                 ! region 1 | 領域１
node,1001,0,0,0, 1001+nx1,x1,0,0
nodecopy,ny1+1,nx1+1,1001,1001+nx1,,m,y1,m,,,,1
real,2                                 ! region 2 | 領域２
node,2001,x1,0,0, 2001+nx2,XB,0,0
nodecopy,ny1+1,nx2+1,2001,2001+nx2,,m,y1,m,,,,1
real,3                                 ! region 3 | 領域３
node,3001,XB,0,0, 3001+nx3,XC,0,0
nodecopy,ny1+1,nx3+1,3001,3001+nx3,,m,y1,m,,,,1
real,4                                 ! region 4 over the whole width | 領域４（全幅）
node,5001,0,y1,0, 5001+NX,XC,y1,0
nodecopy,ny2+1,NX+1,5001,5001+NX,,m,y1+Y2,m,,,,1
nodesel,all
node_merge,0.01

quit                                   ! a trial build stops here | 仮作成はここで停止
nodesel,all
nodecopy,2,10000,sall,,,0,0,5          ! thickened 5 | 厚さ5
elemsel,all
elemcopy,shells,10000,sall             ! turned into solids | ソリッドに転換
end)";

// One segment is meshed completely and then turned around the axis. With the defaults it spans
// 360/6-10 = 50 degrees; 16 segments with a gap of 30 would give -7.5, which the lower limit turns
// into 1. NA comes from the arc length at the mean radius, 50*3.14159/180*13.5 = 11.78, hence 12
// divisions. That makes AD = 13 nodes per row and SEC = 13*8 = 104 per layer. NN and NE must be
// read after the solids exist and before the copy around the axis. No merge follows, since the gap
// keeps the segments apart.
constexpr const char* kMagnet = R"(jikyoku_suu_input==6                   ! segments (2 to 16) | 磁極数（2～16）
sukima_th_input==10                    ! gap angle | 隙間角度
uti_dia_input==20                      ! inner diameter | 内径
sot_dia_input==34                      ! outer diameter | 外径
takasa_input==25                       ! height | 高さ

change_para,"Segments-Gap angle",jikyoku_suu_input,sukima_th_input
change_para,"Inner-Outer diameter-Height",uti_dia_input,sot_dia_input,takasa_input

NSEG=jikyoku_suu_input>2
NSEG=NSEG<16
changed_para,jikyoku_suu_input,NSEG
GAP=sukima_th_input>0
R1=uti_dia_input/2>1
R2=sot_dia_input/2>R1+1
H=takasa_input>1
TH=360/NSEG-GAP
TH=TH>1
NA=inx(TH*3.14159/180*(R1+R2)/2+0.5)>1   ! mesh size 1 | メッシュサイズ 1
NR=inx(R2-R1+0.5)>1
NH=inx(H+0.5)>1
AD=NA+1
SEC=AD*(NR+1)

cylind_coordinate,0,0,0,0,0,0
node,1,R1,0,0
nodecopy,NA+1,1,1,1,,0,TH/NA,0
nodecopy,NR+1,AD,1,AD,,(R2-R1)/NR,0,0,,,,1   ! the cross-section of one segment | １磁極の断面
nodecopy,NH+1,SEC,1,SEC,,0,0,H/NH

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,all
elemcopy,shells,SEC,sall               ! solids up the height | 高さ方向にソリッド
elemcopy,NH,SEC,-NA*NR
NN=nodemax
NE=elemmax
nodecopy,NSEG,NN,1,NN,,0,360/NSEG,0    ! copied around the axis | 軸回りにコピー
elemcopy,NSEG,NN,1,NE
global
end)";

// Rays run from the hole to the plate's edge, side by side in counterclockwise order. The sides
// start at nodes 1, 9, 17 and 25, so the last ray of one side is rewritten at the same place as
// the first ray of the next. Ray 33 falls on ray 1, and node_merge closes that seam. AD = 4*8+1 =
// 33 is the stride from one ring to the next. The limits depend on their order: W and HT need R,
// and YP needs HT, which keeps the hole at least 0.5 inside; by default YP is 100/2.5 = 40.
constexpr const char* kPlateWithHoleJapanese = R"(D_input==10                            ! hole diameter | 穴径
tate_input==100                        ! height | 高さ
yoko_input==20                         ! width | 幅
yp_input==tate_input/2.5               ! height of the hole's centre | 穴中心の高さ

change_para,"Hole diameter-Height-Width",D_input,tate_input,yoko_input
change_para,"Hole centre height",yp_input

R=D_input/2>0.5
W=yoko_input/2>(R+0.5)
HT=tate_input>(2*R+1)
YP=yp_input>(R+0.5)
YP=YP<(HT-R-0.5)
changed_para,yp_input,YP
NS=8                                   ! divisions of a side | 辺の分割数
NR=8                                   ! divisions from the hole out | 穴から外への分割数
AD=4*NS+1
a1=ata((HT-YP)/W)                      ! angles of the corners seen from the hole | 穴から見た角の角度
a3=ata(YP/W)
! right side | 右の辺
loop1,k=0,k=NS
  tt=k/NS
  th=-a3+(a1+a3)*tt
  bx=W
  by=-YP+HT*tt
  loop2,j=0,j=NR
    hx=R*cos(th)
    hy=R*sin(th)
    node,1+k+j*AD,hx+(bx-hx)*j/NR,YP+hy+(by-hy)*j/NR,0
  loopend2
loopend1
! top side | 上の辺
loop1,k=0,k=NS
  tt=k/NS
  th=a1+(180-2*a1)*tt
  bx=W-2*W*tt
  by=HT-YP
  loop2,j=0,j=NR
    hx=R*cos(th)
    hy=R*sin(th)
    node,1+NS+k+j*AD,hx+(bx-hx)*j/NR,YP+hy+(by-hy)*j/NR,0
  loopend2
loopend1
! left side | 左の辺
loop1,k=0,k=NS
  tt=k/NS
  th=180-a1+(a1+a3)*tt
  bx=-W
  by=HT-YP-HT*tt
  loop2,j=0,j=NR
    hx=R*cos(th)
    hy=R*sin(th)
    node,1+2*NS+k+j*AD,hx+(bx-hx)*j/NR,YP+hy+(by-hy)*j/NR,0
  loopend2
loopend1
! bottom side (y = 0) | 下の辺（y=0）
loop1,k=0,k=NS
  tt=k/NS
  th=180+a3+(180-2*a3)*tt
  bx=-W+2*W*tt
  by=-YP
  loop2,j=0,j=NR
    hx=R*cos(th)
    hy=R*sin(th)
    node,1+3*NS+k+j*AD,hx+(bx-hx)*j/NR,YP+hy+(by-hy)*j/NR,0
  loopend2
loopend1

quit                                   ! a trial build stops here | 仮作成はここで停止
elem,1,2,2+AD,1+AD
elemcopy,4*NS,1,-1                     ! around the hole | 穴の周り
elemcopy,NR,AD,-4*NS                   ! out to the edges | 外周まで
nodesel,all
node_merge,0.01
end)";

// The pipe uses nodes 1 to 21*25 = 525 with the defaults, and the fins start at OUT+1 = 551, clear
// of them. For each angle r is the smaller of yoko/|cos| and tate/|sin|: at 45 degrees 22.6 and
// 19.8 give 19.8, on the upper edge. The floor of 0.000001 avoids a division by zero on the axes,
// and the lower limit of 11 keeps the rectangle outside the pipe's radius of 10. Fin and pipe
// divide the circle alike, so the merge can join each fin's inner ring to a pipe ring.
constexpr const char* kPipeFin1 = R"(Pch_input==20                          ! fin pitch | フィンピッチ
NTH_input==24                          ! divisions around (at least 8, even) | 周方向分割数（8以上　偶数）
NL2_input==20                          ! fins (at most 100) | フィン枚数（100以下）
tate_input==14                         ! half height of a fin | フィンの高さの半分
yoko_input==16                         ! half width of a fin | フィンの幅の半分

change_para,"Pitch-Num. of Fins",Pch_input,NL2_input
change_para,"Fin Height-Width",tate_input,yoko_input
change_para,"Num. of Grid Round",NTH_input

Pch=Pch_input>1
NTH=NTH_input>8
NTH=inx(NTH/2+0.5)*2
NL2=NL2_input>1
NL2=NL2<100
changed_para,NL2_input,NL2
tate=tate_input>11
yoko=yoko_input>11
NR=3                                   ! element rows of a fin | フィンの要素列
AD=NTH+1

cylind_coordinate,0,0,0,0,0,0          ! the pipe, diameter 20 | 直径20の管
node,1,10,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
nodecopy,NL2+1,AD,1,AD,,0,0,Pch        ! a ring at every fin | フィン位置ごとのリング
elem,1,2,2+AD,1+AD
elemcopy,NTH,1,-1
elemcopy,NL2,AD,-NTH
global

quit                                   ! a trial build stops here | 仮作成はここで停止
OUT=(NL2+2)*AD                         ! first number of the fin nodes | フィン節点の開始番号
loop1,k=0,k=NTH                        ! the fin from the pipe circle out to its rectangle | 管の円から長方形まで
  th=360*k/NTH
  c=cos(th)
  s=sin(th)
  ac=abs(c)>0.000001
  as=abs(s)>0.000001
  r=yoko/ac
  r=r<tate/as
  loop2,j=0,j=NR
    rr=10+(r-10)*j/NR
    node,OUT+1+k+j*AD,rr*c,rr*s,0
  loopend2
loopend1
real,10                                ! fin elements: property and material 10 | フィンは属性・材料10
mat,10
elem,OUT+1,OUT+2,OUT+2+AD,OUT+1+AD
elemcopy,NTH,1,-1
elemcopy,NR,AD,-NTH
FN=(NR+1)*AD
nodecopy,NL2,FN,OUT+1,OUT+FN,,0,0,Pch  ! the fin copied along the pipe | 管に沿ってフィンをコピー
elemcopy,NL2,FN,-NTH*NR
nodesel,all
node_merge,0.01
end)";

// Same geometry as kPipeFin1, but the trailing 1 of the second nodecopy takes the place of the
// pipe's elem and its two elemcopy lines. Its 21 rings of 25 nodes give 20*24 = 480 elements. The
// ring copy before it has no such flag, as it only spreads a single node around the circle. AD,
// OUT and FN are computed as before, so a change to the fin's numbering belongs in both scripts.
constexpr const char* kPipeFin2 = R"(Pch_input==20                          ! fin pitch | フィンピッチ
NTH_input==24                          ! divisions around (at least 8, even) | 周方向分割数（8以上　偶数）
NL2_input==20                          ! fins (at most 100) | フィン枚数（100以下）
tate_input==14                         ! half height of a fin | フィンの高さの半分
yoko_input==16                         ! half width of a fin | フィンの幅の半分

change_para,"Pitch-Num. of Fins",Pch_input,NL2_input
change_para,"Fin Height-Width",tate_input,yoko_input
change_para,"Num. of Grid Round",NTH_input

Pch=Pch_input>1
NTH=NTH_input>8
NTH=inx(NTH/2+0.5)*2
NL2=NL2_input>1
NL2=NL2<100
changed_para,NL2_input,NL2
tate=tate_input>11
yoko=yoko_input>11
NR=3                                   ! element rows of a fin | フィンの要素列
AD=NTH+1

cylind_coordinate,0,0,0,0,0,0          ! the pipe, diameter 20 | 直径20の管
node,1,10,0,0
nodecopy,NTH+1,1,1,1,,0,360/NTH,0
nodecopy,NL2+1,AD,1,AD,,0,0,Pch,,,,1   ! the copy makes the pipe elements | コピーで管の要素を作成
global

quit                                   ! a trial build stops here | 仮作成はここで停止
OUT=(NL2+2)*AD                         ! first number of the fin nodes | フィン節点の開始番号
loop1,k=0,k=NTH                        ! the fin from the pipe circle out to its rectangle | 管の円から長方形まで
  th=360*k/NTH
  c=cos(th)
  s=sin(th)
  ac=abs(c)>0.000001
  as=abs(s)>0.000001
  r=yoko/ac
  r=r<tate/as
  loop2,j=0,j=NR
    rr=10+(r-10)*j/NR
    node,OUT+1+k+j*AD,rr*c,rr*s,0
  loopend2
loopend1
real,10                                ! fin elements: property and material 10 | フィンは属性・材料10
mat,10
elem,OUT+1,OUT+2,OUT+2+AD,OUT+1+AD
elemcopy,NTH,1,-1
elemcopy,NR,AD,-NTH
FN=(NR+1)*AD
nodecopy,NL2,FN,OUT+1,OUT+FN,,0,0,Pch  ! the fin copied along the pipe | 管に沿ってフィンをコピー
elemcopy,NL2,FN,-NTH*NR
nodesel,all
node_merge,0.01
end)";

// A and B are half the straight lengths, so the first corner's arc is centred at (B, A). That
// quarter is mirrored twice, and the second mirroring takes 2*NN nodes and 2*NE elements because
// the first one doubled both. Each mirrored element set goes through elemcopy with -2, which
// reverses the node order that mirroring would otherwise turn over. NN and NE are read after the
// merge, when the filled quarter is complete. A and B may be 0; the matching If block is then
// skipped, since the mirrored corners already meet on that axis.
constexpr const char* kRoundedRectangle = R"(r_input==10                            ! corner radius | 角の半径
tate_input==20                         ! straight length up | 縦の直線長さ
yoko_input==20                         ! straight length across | 横の直線長さ
nr_input==8                            ! divisions of a quarter arc | 1/4円弧の分割数
sr_input==-6                           ! SR of the cover (not used by the flat cover) | カバーのSR（平面カバーでは不使用）

change_para,"Radius-Height-Width",r_input,tate_input,yoko_input
change_para,"Num. of Grid Arc",nr_input

R=r_input>1
A=tate_input/2>0
B=yoko_input/2>0
NR=nr_input>2
NR=inx(NR/2+0.5)*2
changed_para,nr_input,NR
cylind_coordinate,B,A,0,0,0,0          ! the corner of the first quadrant | 第１象限の角
node,1,R,0,0
nodecopy,NR+1,1,1,1,,0,90/NR,0
nodesel,n,n,1,NR+1
rcover_ij,3,0
rcover                                 ! the quarter filled by the cover | カバーで1/4円を埋める
global
nodesel,all
node_merge,0.01
NN=nodemax
NE=elemmax
symmcopy,1,NN,NN,0                     ! mirrored into four quadrants | ４象限に対称コピー
elemsel,n,e,1,NE
elemcopy,-2,NN,sall
symmcopy,1,2*NN,2*NN,,0
elemsel,n,e,1,2*NE
elemcopy,-2,2*NN,sall

quit                                   ! a trial build stops here | 仮作成はここで停止
If,B>0,then,begin                      ! straight strips of 10 rows | 10列の直線部
  nodesel,n,x,B-0.001,B+0.001
  nodesel,r,y,A-0.001,A+R+1
  nodecopy,11,auto,sall,y,,-B,m,m,,,,1
  nodesel,n,x,B-0.001,B+0.001
  nodesel,r,y,-A-R-1,-A+0.001
  nodecopy,11,auto,sall,y,,-B,m,m,,,,1
endif
nodesel,all
node_merge,0.01
If,A>0,then,begin
  nodesel,n,y,A-0.001,A+0.001
  nodesel,r,x,-B-0.001,B+0.001
  nodecopy,11,auto,sall,x,,m,-A,m,,,,1
endif
nodesel,all
node_merge,0.01
end)";

// Nodes 1 and 2 mark the contact strip: with width 1 and R = 16 it spans 3.58 degrees centred on
// 270. Their chord is a little shorter than the arc, so they lie at about x = -0.4999 and 0.4999,
// inside the later -TT/2 to TT/2 selection. The remaining circle is divided into 23 steps, and
// node 25 lands on node 1. The length is copied in two halves that share the middle ring, starting
// at N1 = 20*25+1 = 501. NTH must stay divisible by 4 for the discs' quarters, and the minimum
// width of 0.1 exceeds the merge distance of 0.01.
constexpr const char* kCylinderContact = R"(Dia_input==32                          ! diameter | 直径
Lnaga_input==100                       ! length | 長さ
NL_input==40                           ! divisions along | 長さ方向分割数
TT_input==1.0                          ! contact width | 接触幅

change_para,"Diameter-Length",Dia_input,Lnaga_input
change_para,"Num. of Grid Length-Contact width",NL_input,TT_input

R=Dia_input/2>1
L=Lnaga_input>1
NL=NL_input>4
NL=inx(NL/2+0.5)*2
TT=TT_input>0.1
TT=TT<R
changed_para,TT_input,TT
NTH=24
AD=NTH+1
DTH=TT/R*180/3.14159                   ! the angle of the contact strip | 接触幅の角度
TH0=270-DTH/2
node,1,R*cos(TH0),R*sin(TH0),0         ! the strip on the lower side | 下側の接触幅
node,2,R*cos(TH0+DTH),R*sin(TH0+DTH),0
cylind_coordinate,0,0,0,0,0,0
nodecopy,NTH,1,2,2,,0,(360-DTH)/(NTH-1),0
real,5                                 ! the tube: property 5 | 円筒は属性5
nodecopy,NL/2+1,AD,1,AD,,m,m,L/2,0.5,,,1     ! dense at the end, coarse in the middle | 端で密　中央で粗
N1=NL/2*AD+1
nodecopy,NL/2+1,AD,N1,N1+NTH,,m,m,L,2,,,1
rcover_ij,2,0
loop1,j=0,j=3                          ! the end disc | 端面の円板
  nodesel,n,n,1+j*NTH/4,1+(j+1)*NTH/4
  rcover
loopend1
loop1,j=0,j=3                          ! the far disc, node order reversed | 反対側の円板　節点順を逆に
  nodesel,n,n,AD*NL+1+j*NTH/4,AD*NL+1+(j+1)*NTH/4
  rcover,,,rev
loopend1
global
nodesel,all
node_merge,0.01

quit                                   ! a trial build stops here | 仮作成はここで停止
elemsel,n,x,-TT/2,TT/2                 ! the tube elements of the strip | 接触幅の要素
elemsel,r,y,-R-1,-R+1
real,10,sall
elemsel,set_to,sesshoku_e
nodesel,seall
nodesel,set_to,sesshoku_n
END)";

// The two patterns are alternatives for the same copy, each making NW+1 rings with AD = NK+1
// numbers per ring. Pattern 1 names the target radius R2 and a spacing ratio, while pattern 2
// gives a step, (15-3)/30 = 0.4 with the defaults. With any other NPTN neither copy runs and just
// the inner circle is left. The last node of each ring lies on the first, so the merge has to come
// after the copies that rely on the regular stride. NN is read after the merge and becomes the
// offset of the second face.
constexpr const char* kRing = R"(nk_sho==28                             ! divisions around | 周方向分割数
nnw_sho==30                            ! divisions across the ring | 半径方向分割数
R1_sho==3                              ! inner radius | 内半径
R2_sho==15                             ! outer radius | 外半径
Atu_sho==8                             ! thickness | 厚さ
NPTN==1                                ! pattern 1 or 2 | パターン１　又は　２

change_para,"Inner-Outer radius-Thickness",R1_sho,R2_sho,Atu_sho
change_para,"Num. of Grid Round-Across",nk_sho,nnw_sho
change_para,"Pattern",NPTN

NK=nk_sho>8
NW=nnw_sho>2
R1=R1_sho>0.5
R2=R2_sho>(R1+1)
ATU=Atu_sho>0.1
AD=NK+1
cylind_coordinate,0,0,0,0,0,0
node,1,R1,0,0
nodecopy,NK+1,1,1,1,,0,360/NK,0
If,NPTN=1,then,begin                   ! pattern 1: rows graded so the outer part grows no coarser | パターン１　外側が粗くならない
  nodecopy,NW+1,AD,1,AD,,R2,m,m,0.5,,,1
endif
If,NPTN=2,then,begin                   ! pattern 2: a plain radial copy | パターン２　単純な半径方向コピー
  nodecopy,NW+1,AD,1,AD,,(R2-R1)/NW,0,0,,,,1
endif
global
nodesel,all
node_merge,0.05

quit                                   ! a trial build stops here | 仮作成はここで停止
NN=nodemax
nodesel,all
nodecopy,2,NN,sall,,,0,0,ATU           ! thickened into solids | 厚みをつけてソリッドに
elemsel,all
elemcopy,shells,NN,sall
end)";

// The outline is one unbroken run of nodes 1 to 70, which shapefill needs as its source range.
// Nodes 1 to 21 form the lower line; the arc copy counts its source, so 30 points fill 21 to 50 in
// steps of 90/29 degrees. Node 50 is then given again at the arc's end (0, RAD1) as the start of
// the upper line. The new points begin at 1001, clear of the outline, and with nn = 10 end at
// 1010. RAD1 is kept at least 1 above RAD0, so the copies run inwards.
constexpr const char* kContourExample = R"(r0==10                                 ! radius the copies reach | コピー先の半径
r1==20                                 ! radius of the arc | 円弧の半径
nn==10                                 ! points of the new outline | 輪郭の分割点数
xx==20                                 ! length of the upper line | 上の直線の長さ
yy==10                                 ! length of the lower line | 下の直線の長さ
han==3                                 ! copy steps | コピー数
arr==-0.4                              ! spacing ratio | 間隔比

RAD0=r0>1
RAD1=r1>(RAD0+1)
NPT=nn>2
NHAN=han>1
node,1,RAD1,-yy,0, 21,RAD1,0,0             ! a straight line of fine nodes | 細かい節点の直線
cylind_coordinate,0,0,0,0,0,0
nodecopy,30,1,21,21,,0,90/29,0         ! a quarter arc | 1/4円弧
global
node,50,0,RAD1,0, 70,-xx,RAD1,0            ! and a straight line | 直線
shapefill,1,70,NPT,1001,1,arr           ! nn points along the outline | 輪郭に沿ってnn点
cylind_coordinate,0,0,0,0,0,0
nodecopy,NHAN+1,NPT,1001,1000+NPT,,RAD0,m,m,,,,1   ! copied to the radius r0 | 半径r0までコピー
global
End)";

// The English list names the height "Top_input"; otherwise its plate is the Japanese one.
const char* plate_with_hole_english() {
  // Built once, on the first call, and never changed afterwards, which keeps the pointer from
  // c_str() valid for the table that stores it.
  static const std::string body = [] {
    std::string text = kPlateWithHoleJapanese;
    // A plain text replacement without word limits: a new script name containing "tate_input"
    // inside a longer word would be renamed too.
    const std::string from = "tate_input", to = "Top_input";
    // The search resumes behind the inserted name, so replaced text is not scanned again. Every
    // use is renamed, including the default of yp_input, which keeps the script's definitions and
    // uses in agreement.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    return text;
  }();
  return body.c_str();
}

}  // namespace

const std::vector<ExtraExample>& extra_examples() {
  // Fields stand in the order Japanese title, English title, body, note. The plate needs two
  // one-sided entries because its body differs by language, while entries with both titles share
  // one body.
  static const std::vector<ExtraExample> extras = {
      {"分轄領域", "Divided Area", kDividedArea, nullptr},
      {"コア磁石", "Magnet Model", kMagnet, nullptr},
      {"円孔板", nullptr, kPlateWithHoleJapanese, nullptr},
      {nullptr, "Plate with a Hole", plate_with_hole_english(), nullptr},
      {"パイプ＆フィン", "Pipe Fin 1", kPipeFin1, nullptr},
      {"パイプ＆フィンその２", "Pipe Fin 2", kPipeFin2, "　★本例では、節点コピー 入力⑫で（要素コピー等を使わず） 要素を同時作成します"},
      {"R付き四角", nullptr, kRoundedRectangle, nullptr},
      {"円筒接触", nullptr, kCylinderContact, nullptr},
      {"輪", nullptr, kRing, nullptr},
      {"輪郭補間_使用例", nullptr, kContourExample, nullptr},
  };
  return extras;
}

}  // namespace rv::help
