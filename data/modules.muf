; Corvanta module catalogue, one section per module type.
; freq        relative chance that a market offers this type
; weight      tons added to the ship (speed is thrust over total weight)
; price       base price in CR; markets multiply it by the planet's cost factor,
;             scrapping pays half of it
; maintenence wear load the module adds to its ship every hour in flight
; shortname   list name, kept short for narrow lists
; description text of the module panels

[CABIN1]
freq=7
weight=1
price=1800
maintenence=4
shortname=First-class cabin
description=A roomy cabin with a real window, soft lighting and a mint on the pillow. First-class passengers pay the full fare and expect every credit of it back in comfort.

[ENGINE]
freq=9
weight=2
price=2200
maintenence=10
shortname=Ion drive
description=The reliable workhorse of the spacelanes. One ion drive moves a small ship at a decent clip; fit a second for speed, but two or more drives need an engineer aboard.

[CABIN2]
freq=9
weight=1
price=1100
maintenence=3
shortname=Business cabin
description=A tidy cabin with a fold-down desk and a view of the bulkhead. Passengers pay seven tenths of the full fare and rarely complain.

[CARGO]
freq=14
weight=1
price=300
maintenence=2
shortname=Cargo pod
description=One ton of plain general cargo space. Crates, sacks, machine parts and the occasional mystery parcel. Cheap, light and always useful.

[FUEL]
freq=10
weight=1
price=600
maintenence=2
shortname=Fuel tank
description=An extra fuel tank. More fuel means more range and fewer embarrassing calls for a tow. Every new tank is delivered full.

[CREW]
freq=8
weight=1
price=500
maintenence=1
shortname=Crew bunk
description=A narrow bunk, a locker and a hook for a coat. Every human crew member needs one. Droids stand in a corner and don't complain.

[HAZARD]
freq=5
weight=1
price=900
maintenence=4
shortname=Hazard bay
description=One ton of armoured, vented space for explosive and toxic cargo. Hazardous goods pay well, and this is where they stop being a danger to the rest of the ship.

[PERISH]
freq=6
weight=1
price=800
maintenence=4
shortname=Cold store
description=One ton of refrigerated space. Perishable cargo pays a premium but must travel cold and arrive on time. Nothing else will keep it fresh.

[SMUGGLE]
freq=3
weight=1
price=1800
maintenence=2
shortname=Hidden hold
description=One ton of space behind a panel that looks exactly like every other panel. Contraband stowed here is much less likely to catch a customs officer's eye.

[SICKBAY]
freq=4
weight=1
price=2600
maintenence=4
shortname=Sickbay
description=A compact medical bay with a very calm robot nurse. Passengers like knowing it is there, and sick crew recover twice as fast.

[GALLEY]
freq=5
weight=1
price=1600
maintenence=4
shortname=Galley
description=A small kitchen that turns ration packs into something passengers will actually eat. Hot food makes long trips feel much shorter.

[QUANTUM]
freq=1
weight=3
price=9500
maintenence=12
shortname=Quantum core
description=A humming, glowing, extremely expensive core. The brochure promises great things. Engineers agree that it is very impressive and that nobody knows what it does.

[HOLODECK]
freq=3
weight=2
price=4800
maintenence=8
shortname=Holodeck
description=A room that can be anywhere: a beach, a forest, a concert hall. The finest entertainment aboard any ship, and passengers rate it above everything else.

[TURBODRIVE]
freq=3
weight=3
price=7500
maintenence=16
shortname=Turbodrive
description=A big, hungry, wonderful drive with almost twice the push of an ion drive. Ideal for heavy ships and hurried owners. Wears quickly without a good engineer.

[FUELINJECTOR]
freq=3
weight=1
price=4200
maintenence=5
shortname=Fuel injector
description=Precision injectors that halve the fuel every drive burns. One is enough for the whole ship; a second adds nothing but weight.

[CABIN3]
freq=9
weight=1
price=600
maintenence=2
shortname=Economy pod
description=A sleeping pod with a reading light and a pleasant recorded voice. Economy passengers pay half the full fare, but pods are cheap and light.

[REPAIR]
freq=3
weight=1
price=4500
maintenence=0
shortname=Repair droid
description=A tireless little droid that tightens, oils and patches all day long. Drive wear builds up half as fast, and repairs take half the time.

[FUELSCOOP]
freq=4
weight=2
price=2800
maintenence=5
shortname=Fuel scoop
description=Scoops gas from the void as the ship flies, cutting fuel use by a quarter. One is enough for the whole ship.
