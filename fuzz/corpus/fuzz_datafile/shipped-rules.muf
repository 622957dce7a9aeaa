; Corvanta name rules, read by the name generator (section [humans] only).
;
; infix=KEY,syllable,syllable,...
;   A word starts with the KEY of a randomly chosen set. It then grows one
;   syllable at a time: the first set in this file whose key begins with the
;   word's last letter supplies the next syllable. The growth sets come first,
;   one per letter, and every letter that can end a key or a syllable has one.
;   The sets further down only start words (any letter a word can end with
;   finds its growth set first); they give the names of the different peoples
;   their flavour.
; format=min,max[,"separator",min,max...]
;   Words of min to max added letters, joined by the separators given.
;   Keys stay at 4 letters or fewer and syllables at 3 or fewer, so even the
;   longest format stays within 31 characters.

[humans]
; --- growth sets: after a vowel comes a consonant sound ---
infix=ara, n,r,l,s,th,ra,ren,len,ria,mir,dor,sha,vel,nis,ko,ri,nd,rin,ssa,mar,zan
infix=eli, n,l,r,s,th,ra,len,ria,mar,von,dri,ka,lis,rik,sa,ven,na,tho
infix=ira, n,r,s,l,ra,ka,no,sha,lo,ren,van,do,rik,ma,ssa,th
infix=osa, n,r,l,s,ra,ren,ros,ka,vo,lin,dra,mar,bek,ni,th,va
infix=una, n,r,l,s,ra,rek,ma,lo,vin,sha,dor,ka
infix=yra, a,e,o,n,ra,ssa,lin
; --- growth sets: after a consonant comes a vowel sound ---
infix=nae, a,e,i,o,ia,ara,eth,ik,dra,ka,ta,da,ys,or,el
infix=ros, a,e,i,o,u,ia,en,in,ath,os,is,ak,ek,al
infix=lyn, a,e,i,o,ia,an,en,is,ys,or,eth,u
infix=sel, a,e,i,o,ka,ta,ek,in,ara,or,ia
infix=kel, a,e,i,o,u,ar,ira,ell,ov
infix=hal, a,e,i,o,ar,ir,ul,en,ys
infix=mir, a,e,i,o,ar,ira,os,eth
infix=dar, a,e,i,o,ra,ar,en,is,ov
infix=vin, a,e,i,o,ar,en,ik,ora
infix=tam, a,e,i,o,ar,ra,ek,is
infix=bel, a,e,o,ra,ek,ul
infix=gar, a,e,o,ar,ra,ul
infix=zan, a,e,o,ar,ira
infix=fal, a,e,i,ar,en
infix=xen, a,e,i,o
infix=pir, a,e,o,ra
; --- word starts of the Velani, a courtly people of the inner worlds ---
infix=vel, a,e
infix=ama, n,r
infix=lio, n,r
infix=sera, n,l
infix=mae, l,r
infix=ila, n,r
infix=cael, a,e
infix=ori, n,s
; --- the Korrath, miners and mercenaries of the rim ---
infix=kor, a,e
infix=dra, k,g
infix=gath, a,o
infix=brak, a,o
infix=zur, a,o
infix=thra, k,g
infix=grom, a,o
infix=vak, a,o
; --- the Oquen, ocean-world navigators ---
infix=oru, n,r
infix=eia, n,l
infix=ume, n,l
infix=iru, n,l
infix=aun, a,e
infix=ulu, n,r
; --- the Hesk of the cold belt worlds ---
infix=hald, a,e
infix=esk, a,e
infix=bjar, a,e
infix=tor, a,e
infix=ulf, a,e
infix=sig, a,e
infix=fen, a,e
; --- the Tsari of the trading stations ---
infix=tsa, n,r
infix=kae, l,r
infix=shir, a,e
infix=xan, a,e
infix=pell, a,e
infix=jor, a,e

; given name and family name
format=2,5," ",3,7
format=2,5," ",3,7
format=2,4," ",3,6
; double-barrelled family name
format=2,4," ",1,3,"-",1,3
; clan prefix, as the Korrath and Tsari write it
format=0,1,"'",2,4," ",3,6
; a single name, as the Oquen use
format=3,7
