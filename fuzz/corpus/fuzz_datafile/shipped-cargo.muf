; Corvanta cargo categories: exactly 31 sections, cat0 to cat30. Scenario cargo
; ("type") and cargo goals (VictoryConditionObject) use these numbers.
;
; name             list name, also used in goal texts
; description      long text of the cargo panels
; catfreq          base frequency: adds 5 x catfreq to the category's score
; prod_agro, prod_commerce, prod_indust
;                  weights of the origin planet's production levels (0-100) in
;                  the score, which also adds a random 0-149; the best score
;                  wins. The weights add up to 2 in each random category and
;                  stay small, so every planet offers a mix led by what it makes.
; canbehazard      1: every item is hazardous (hazard bay, 1.5 x the going rate)
; canbeperishable  1: every item is perishable (cold store, 1.7 x the going
;                  rate); never together with canbehazard
; minweight, maxweight
;                  tons: minweight + random below (maxweight - minweight), so
;                  items weigh minweight to maxweight - 1 (one cargo pod per ton)
; fixed            1: never generated at random; scenario (mission) cargo only
;
; Whether a consignment is stolen does not depend on its category.

[cat0]
name=Grain and cereals
description=Silos of wheat, rice and hydroponic barley. Bulky freight, but every colony needs its bread.
fixed=0
maxweight=7
minweight=2
canbehazard=0
canbeperishable=0
prod_agro=2
prod_commerce=0
prod_indust=0
catfreq=16

[cat1]
name=Fresh fruit
description=Orchard fruit picked the day it ships. It spoils within days: it needs a cold store and a quick crossing.
fixed=0
maxweight=4
minweight=1
canbehazard=0
canbeperishable=1
prod_agro=2
prod_commerce=0
prod_indust=0
catfreq=14

[cat2]
name=Frozen meat
description=Cuts from the ranch worlds' packing plants, frozen hard. Keep them in a cold store and beat the deadline.
fixed=0
maxweight=5
minweight=1
canbehazard=0
canbeperishable=1
prod_agro=1
prod_commerce=0
prod_indust=1
catfreq=16

[cat3]
name=Live shellfish
description=Tanks of live shellfish for the better restaurants. Worthless if they die on the way, so keep them cold and fly fast.
fixed=0
maxweight=3
minweight=1
canbehazard=0
canbeperishable=1
prod_agro=1
prod_commerce=1
prod_indust=0
catfreq=15

[cat4]
name=Seed stock
description=Certified seed, bulbs and cuttings for new farmland. Light, valuable and always wanted on young colonies.
fixed=0
maxweight=4
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=1
prod_commerce=0
prod_indust=1
catfreq=16

[cat5]
name=Perfumes and cosmetics
description=Scents, creams and dyes from the fashion houses. Small crates that sell wherever people have money to spend.
fixed=0
maxweight=3
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=1
prod_indust=1
catfreq=14

[cat6]
name=Timber
description=Sawn logs and engineered planks from the forest worlds. Heavy and awkward, but wood is scarce under the domes.
fixed=0
maxweight=7
minweight=2
canbehazard=0
canbeperishable=0
prod_agro=2
prod_commerce=0
prod_indust=0
catfreq=15

[cat7]
name=Coffee and spices
description=Roasted beans, tea leaf and rare spices in vacuum sacks. A luxury on every world that cannot grow its own.
fixed=0
maxweight=4
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=1
prod_commerce=1
prod_indust=0
catfreq=15

[cat8]
name=Fine wines
description=Cased vintages from the terraced vineyards. Handle with care: the buyers pay only for bottles that arrive whole.
fixed=0
maxweight=4
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=1
prod_commerce=1
prod_indust=0
catfreq=15

[cat9]
name=Metal ore
description=Crushed ore straight from the mines, bound for the smelters. The heaviest freight in the sector, and the most common.
fixed=0
maxweight=7
minweight=3
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=12

[cat10]
name=Refined alloys
description=Ingots and rolled sheet of steel, titanium and light alloys. Dense cargo that every factory and shipyard consumes.
fixed=0
maxweight=6
minweight=2
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=11

[cat11]
name=Machine parts
description=Bearings, pumps, gears and motors for the factory floors. Somewhere a production line is always waiting for them.
fixed=0
maxweight=5
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=11

[cat12]
name=Prefabricated habitat panels
description=Insulated wall and dome sections for new settlements. A crew can bolt them together into housing within a week.
fixed=0
maxweight=6
minweight=2
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=1
prod_indust=1
catfreq=15

[cat13]
name=Mining equipment
description=Drill heads, ore crushers and survey rigs. The mining worlds wear them out as fast as the factories can build them.
fixed=0
maxweight=6
minweight=2
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=10

[cat14]
name=Reactor fuel rods
description=Sealed fissile rods for power stations. Dangerous goods: carry them in a hazard bay, never in the ordinary hold.
fixed=0
maxweight=3
minweight=1
canbehazard=1
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=9

[cat15]
name=Industrial solvents
description=Drums of volatile solvents and cleaning agents. Hazardous: one leaking drum in an ordinary hold can start a fire.
fixed=0
maxweight=4
minweight=1
canbehazard=1
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=9

[cat16]
name=Compressed gases
description=Cylinders of oxygen, hydrogen and welding gas under high pressure. Hazardous cargo that belongs in a hazard bay.
fixed=0
maxweight=5
minweight=1
canbehazard=1
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=10

[cat17]
name=Electronic components
description=Chips, sensors and circuit boards in shock-proof packing. Light, fragile and precious.
fixed=0
maxweight=3
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=1
prod_indust=1
catfreq=15

[cat18]
name=Starship spares
description=Hull plates, drive couplings and avionics for the repair yards. Every port keeps a stock, and every port runs short.
fixed=0
maxweight=5
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=1
prod_indust=1
catfreq=15

[cat19]
name=Consumer electronics
description=Holo-sets, comm units and game consoles for the shops and arcades of the commercial worlds.
fixed=0
maxweight=4
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=2
prod_indust=0
catfreq=12

[cat20]
name=Household goods
description=Furniture, kitchenware and appliances for colonists setting up house. Bulky, but easy to stow.
fixed=0
maxweight=5
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=1
prod_indust=1
catfreq=16

[cat21]
name=Clothing and textiles
description=Bolts of cloth, work clothes and the latest fashions. Steady trade between the farm worlds and the cities.
fixed=0
maxweight=4
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=1
prod_commerce=1
prod_indust=0
catfreq=17

[cat22]
name=Mail and parcels
description=Sacks of letters, data chips and small parcels. Light and urgent, and trusted only to lines that keep to schedule.
fixed=0
maxweight=3
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=2
prod_indust=0
catfreq=12

[cat23]
name=Medical supplies
description=Dressings, surgical kits and diagnostic scanners for the clinics and hospitals of the sector.
fixed=0
maxweight=4
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=1
prod_indust=1
catfreq=15

[cat24]
name=Pharmaceuticals
description=Prescription drugs under customs seal. Valuable enough that a crate or two always seems to go astray.
fixed=0
maxweight=3
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=1
prod_indust=1
catfreq=15

[cat25]
name=Blood plasma
description=Chilled plasma and blood products for the hospitals. Perishable: it must ride in a cold store and arrive on time.
fixed=0
maxweight=3
minweight=1
canbehazard=0
canbeperishable=1
prod_agro=0
prod_commerce=2
prod_indust=0
catfreq=11

[cat26]
name=Jewellery and gemstones
description=Cut stones, precious metals and finished jewellery in sealed strongboxes. Tiny, heavily insured and a thief's delight.
fixed=0
maxweight=2
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=2
prod_indust=0
catfreq=9

[cat27]
name=Art and antiques
description=Paintings, sculpture and heirlooms bound for collectors and auction houses. Crated, insured and watched.
fixed=0
maxweight=3
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=2
prod_indust=0
catfreq=9

[cat28]
name=Small arms and ammunition
description=Licensed sidearms and cased ammunition for police and militia. Hazardous, and customs watch every crate.
fixed=0
maxweight=4
minweight=1
canbehazard=1
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=2
catfreq=9

[cat29]
name=Blasting charges
description=Crates of mining explosives for demolition and seam blasting. Highly hazardous: they belong in a hazard bay.
fixed=1
maxweight=6
minweight=2
canbehazard=1
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=0
catfreq=0

[cat30]
name=Vaccine serum
description=Sealed cases of vaccine serum for a health emergency. Its destination is fixed by contract and never changes.
fixed=1
maxweight=5
minweight=1
canbehazard=0
canbeperishable=0
prod_agro=0
prod_commerce=0
prod_indust=0
catfreq=0
