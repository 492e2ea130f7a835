import csv
import os
OUT=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..') + os.sep
SP={1:('0','metal (aluminium) spacer',0.20),2:('1','intermediate spacer (e.g. steel / thermally improved metal) - ASSUMED',0.15),
    3:('2','insulating (non-metal) spacer - ASSUMED',0.10),4:('3','insulating spacer partly of metal (offered for triple-type units) - ASSUMED',0.115)}
rows=[]
for c in (1,2,3):
  for S in (1,2,3,4):
    d,lab,k=SP[S]
    val={1:5.91*k,2:1-k,3:0.0}[c]
    rows.append((S,c,d,lab,f'{val:.4f}',{1:'W/(m2.K)',2:'-',3:'m2.K/W'}[c],
      f'PROVISIONAL DERIVED: Ueg = Ucg + k(5.91 - Ucg) with k={k}; zero increment for single glazing (no spacer; edge = centre in ASHRAE F15 Table 4); k of spacer digit 3 = 0.15 k(metal) + 0.85 k(insulating), the frame blend WINPAR gives that digit; k chosen so that a metal-to-warm-edge change lowers a typical double low-e window by about 0.1-0.17 W/(m2.K) (0.02-0.03 Btu/h.ft2.F, Construction Specifier, "Effectively specifying fenestration"); no published coefficient table retrieved'))
# index order: first index S fastest
rows.sort(key=lambda r:(r[1],r[0]))
with open(OUT+'spacer_coefficients.csv','w',newline='') as f:
    w=csv.writer(f); w.writerow(['S','coef','spacer_digit','spacer_meaning','value','unit','source_flag']); w.writerows(rows)
# frame U (4,7,7)
FR={1:('0','aluminium, no thermal break',11.4),2:('1','aluminium with thermal break',5.7),3:('2','wood',2.3),
    4:('3','aluminium-clad wood / reinforced vinyl - ASSUMED',2.8),5:('4','vinyl (PVC)',2.3),6:('5','insulated vinyl - ASSUMED',1.4),7:('6','fibreglass (insulated)',1.4)}
WT={1:('0','fixed (picture)',0.85),2:('1','hinged (casement/awning) - ASSUMED',1.0),3:('2','slider / hung with sash - ASSUMED',1.0),
    4:('3','semi-sash / sashless slider - ASSUMED',1.05),5:('4','sliding patio door',1.0),6:('5','type 6 (one sash; not offered) - PLACEHOLDER',1.0),7:('6','type 7 (not offered) - PLACEHOLDER',1.0)}
COL={1:('double-type unit (width <= 26 mm), metal spacer',1.00),2:('double-type unit, insulating spacer',0.95),
     3:('triple-type unit (width > 26 mm), metal spacer',0.95),4:('triple-type unit, insulating spacer',0.90)}
# Frame U by frame row and column (double metal spacer, double insulating
# spacer, triple metal spacer, triple insulating spacer), W/(m2.K): operable
# and fixed windows of the frame U-factor table of the fenestration chapter.
ASHRAE_FRAME={'operable':{'alu':(12.89,12.49,12.27,11.87),'alu_tb':(5.22,5.00,4.71,4.49),'clad':(3.29,3.12,3.12,2.95),
                          'wood':(2.90,2.73,2.73,2.50),'ins':(1.87,1.82,1.76,1.59)},
              'fixed':{'alu':(10.22,9.88,9.94,9.54),'alu_tb':(4.88,4.66,4.43,4.20),'clad':(2.10,1.93,1.93,1.76),
                       'wood':(1.82,1.65,1.65,1.48),'ins':(1.48,1.42,1.36,1.25)}}
FRAME_ROW={1:'alu',2:'alu_tb',3:'wood',4:'clad',5:'wood',6:'ins',7:'ins'}
ROW_LABEL={'alu':'aluminum without thermal break','alu_tb':'aluminum with thermal break','clad':'reinforced vinyl/aluminum-clad wood',
           'wood':'wood/vinyl','ins':'insulated fiberglass/vinyl'}
rows=[]
for T in range(1,8):
  for F in range(1,8):
    for c in range(1,5):
      kind='fixed' if T==1 else 'operable'
      u=ASHRAE_FRAME[kind][FRAME_ROW[F]][c-1]
      rows.append((c,F,T,COL[c][0],FR[F][0],FR[F][1],WT[T][0],WT[T][1],f'{u:.2f}','W/(m2.K)',
       f'PROVISIONAL: ASHRAE Handbook - Fundamentals 2009 (SI), ch. 15 Fenestration, Table 1 "Representative fenestration frame U-factors", {kind} window, row "{ROW_LABEL[FRAME_ROW[F]]}", {"double" if c<=2 else "triple"} glazing, {"metal" if c%2 else "insulated"} spacer; values recalled, not read from the printed table - verify'))
with open(OUT+'frame_u.csv','w',newline='') as f:
    w=csv.writer(f); w.writerow(['col','F','T','column_meaning','frame_digit','frame_meaning','type_digit','type_meaning','value','unit','source_flag']); w.writerows(rows)
# frame width (2,7,7) mm
BW={1:('0',55),2:('1',60),3:('2',75),4:('3',75),5:('4',70),6:('5',70),7:('6',65)}
TW={1:1.0,2:1.25,3:1.3,4:1.0,5:1.35,6:1.25,7:1.3}
rows=[]
for T in range(1,8):
  for F in range(1,8):
    for c in (1,2):
      wmm=BW[F][1]*TW[T]*(1.0 if c==1 else 1.1)
      rows.append((c,F,T,'double-type unit' if c==1 else 'triple-type unit',FR[F][0],FR[F][1],WT[T][0],WT[T][1],f'{wmm:.0f}','mm',
        'PROVISIONAL ASSUMED: projected frame+sash width per side; typical residential profiles (fixed ~55-75 mm, operable sash windows ~70-100 mm, thicker for wood); triple-type +10%; no published table retrieved'))
with open(OUT+'frame_width.csv','w',newline='') as f:
    w=csv.writer(f); w.writerow(['col','F','T','column_meaning','frame_digit','frame_meaning','type_digit','type_meaning','value','unit','source_flag']); w.writerows(rows)
