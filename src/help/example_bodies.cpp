// Bodies of the example scripts that are not plain variations of one another, and the
// explanation pages of the examples list.
#include "help/example_bodies.h"

namespace rv::help {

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
nodecopy,4*NB,1,1,1,,0,360/(4*NB),0
nodesel,n,n,1,4*NB
rcover_ij,NS2,-1,,skaku                ! rounded parts around the square core | 正方形の芯と丸み部
rcover,2,,,,360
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

}  // namespace

const std::vector<ExtraExample>& extra_examples() {
  static const std::vector<ExtraExample> extras = {
      {"分轄領域", "Divided Area", kDividedArea, nullptr},
      {"コア磁石", "Magnet Model", kMagnet, nullptr},
  };
  return extras;
}

}  // namespace rv::help
