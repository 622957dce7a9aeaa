; Corvanta fault catalogue: sections fault0, fault1, ... with no gaps. The
; catalogue ends at the first section without a value, so keep the numbers
; contiguous.
;
; value           severity, 1 to 100, never 0: a fault can arise when the ship's
;                 wear gives a chance (0.2 x wear above SAFE_MAINTENENCE_LEVEL,
;                 at least 1) of at least this value. The first such type in
;                 file order that the ship does not have yet is taken, so
;                 random faults run from high to low.
;                 It also costs the crew value / 12 morale, takes 2 x value off
;                 the wear, and four or more faults whose values add up to more
;                 than FAULT_DRIVEFAILTHRESHOLD end in a critical drive failure.
; baserepaircost  CR; a repair costs this x ship weight / 10 (and the player
;                 needs at least this much cash to start it)
; baserepairtime  hours at a planet of exactly mintechlevel (less at better
;                 ports); at least 4, so that no repair rounds down to 0 hours
; mintechlevel    lowest planet tech level that can repair it
; description     the fault's name; the game and saved games find it by this
; systemaffected  shown in the repair tab
; reserved        1: never arises at random, only by name (drive failure,
;                 port vandalism, the tutorial)
; bDriveFailure, bMinorEngineFault (speed -15), bMajorEngineFault (speed -30),
; bLifeSupportFailure (nobody boards), bMinorFuelLeak (fuel use +15 % each)

; Faults the game asks for by name.
[fault0]
description=Critical drive failure
systemaffected=Main drive
value=60
baserepaircost=1200
baserepairtime=12
mintechlevel=5
reserved=1
bDriveFailure=1
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault1]
description=Exterior hull damage
systemaffected=Hull plating
value=1
baserepaircost=300
baserepairtime=8
mintechlevel=3
reserved=1
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault2]
description=Vandalised airlock
systemaffected=Airlocks
value=1
baserepaircost=180
baserepairtime=5
mintechlevel=2
reserved=1
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault3]
description=Vandalised landing gear
systemaffected=Landing gear
value=1
baserepaircost=250
baserepairtime=6
mintechlevel=2
reserved=1
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault4]
description=Laser blast damage
systemaffected=Hull plating
value=1
baserepaircost=420
baserepairtime=10
mintechlevel=4
reserved=1
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault5]
description=Plasma-clutch failure
systemaffected=Drive train
value=20
baserepaircost=350
baserepairtime=10
mintechlevel=3
reserved=1
bDriveFailure=0
bMinorEngineFault=1
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault6]
description=Coolant leak
systemaffected=Reactor cooling
value=12
baserepaircost=200
baserepairtime=6
mintechlevel=2
reserved=1
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

; Faults that arise at random, from the most severe down.
[fault7]
description=Reactor containment breach
systemaffected=Reactor
value=100
baserepaircost=1500
baserepairtime=36
mintechlevel=8
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=1

[fault8]
description=Hull breach
systemaffected=Hull plating
value=90
baserepaircost=1300
baserepairtime=30
mintechlevel=7
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=1
bMinorFuelLeak=0
bMajorEngineFault=0

[fault9]
description=Drive core misalignment
systemaffected=Main drive
value=80
baserepaircost=1100
baserepairtime=24
mintechlevel=7
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=1

[fault10]
description=Life support failure
systemaffected=Life support
value=72
baserepaircost=900
baserepairtime=20
mintechlevel=6
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=1
bMinorFuelLeak=0
bMajorEngineFault=0

[fault11]
description=Fuel tank rupture
systemaffected=Fuel system
value=65
baserepaircost=800
baserepairtime=18
mintechlevel=6
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=1
bMajorEngineFault=0

[fault12]
description=Navigation computer crash
systemaffected=Navigation
value=58
baserepaircost=700
baserepairtime=14
mintechlevel=6
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault13]
description=Cracked thruster nozzle
systemaffected=Thrusters
value=52
baserepaircost=600
baserepairtime=14
mintechlevel=5
reserved=0
bDriveFailure=0
bMinorEngineFault=1
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault14]
description=Power coupling burnout
systemaffected=Power grid
value=46
baserepaircost=520
baserepairtime=12
mintechlevel=5
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault15]
description=Air recycler breakdown
systemaffected=Life support
value=40
baserepaircost=450
baserepairtime=10
mintechlevel=5
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=1
bMinorFuelLeak=0
bMajorEngineFault=0

[fault16]
description=Fuel line leak
systemaffected=Fuel system
value=35
baserepaircost=380
baserepairtime=10
mintechlevel=4
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=1
bMajorEngineFault=0

[fault17]
description=Shield emitter failure
systemaffected=Deflectors
value=30
baserepaircost=340
baserepairtime=9
mintechlevel=5
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault18]
description=Gyroscope drift
systemaffected=Attitude control
value=26
baserepaircost=300
baserepairtime=8
mintechlevel=4
reserved=0
bDriveFailure=0
bMinorEngineFault=1
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault19]
description=Faulty injector valve
systemaffected=Fuel system
value=22
baserepaircost=260
baserepairtime=8
mintechlevel=4
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=1
bMajorEngineFault=0

[fault20]
description=Sensor array fault
systemaffected=Sensors
value=18
baserepaircost=220
baserepairtime=7
mintechlevel=4
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault21]
description=Hydraulic leak
systemaffected=Hydraulics
value=15
baserepaircost=180
baserepairtime=6
mintechlevel=3
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault22]
description=Comms relay failure
systemaffected=Communications
value=12
baserepaircost=150
baserepairtime=6
mintechlevel=3
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault23]
description=Worn cargo door seals
systemaffected=Cargo bay
value=10
baserepaircost=120
baserepairtime=5
mintechlevel=2
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault24]
description=Blocked water reclaimer
systemaffected=Water supply
value=8
baserepaircost=100
baserepairtime=5
mintechlevel=2
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault25]
description=Food synthesiser breakdown
systemaffected=Catering
value=6
baserepaircost=80
baserepairtime=4
mintechlevel=2
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault26]
description=Cabin heating fault
systemaffected=Environment
value=5
baserepaircost=70
baserepairtime=4
mintechlevel=1
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault27]
description=Worn airlock seals
systemaffected=Airlocks
value=4
baserepaircost=60
baserepairtime=4
mintechlevel=1
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault28]
description=Lighting circuit fault
systemaffected=Electrics
value=3
baserepaircost=50
baserepairtime=4
mintechlevel=1
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault29]
description=Jammed cabin doors
systemaffected=Cabins
value=2
baserepaircost=40
baserepairtime=4
mintechlevel=1
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault30]
description=Noisy ventilation fans
systemaffected=Ventilation
value=1
baserepaircost=30
baserepairtime=4
mintechlevel=0
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault31]
description=Flickering bridge displays
systemaffected=Bridge consoles
value=1
baserepaircost=30
baserepairtime=4
mintechlevel=0
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

[fault32]
description=Blocked sanitation pipes
systemaffected=Sanitation
value=1
baserepaircost=35
baserepairtime=4
mintechlevel=0
reserved=0
bDriveFailure=0
bMinorEngineFault=0
bLifeSupportFailure=0
bMinorFuelLeak=0
bMajorEngineFault=0

; End of the catalogue: no section after the last one above.
