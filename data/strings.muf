; Corvanta string database.
; Keys in every section run 0, 1, 2 ... without gaps: loading a section stops at
; the first missing key. A value "-k" declares k alternatives under N-0 ... N-(k-1),
; one of which is picked at random each time the entry is asked for, so no
; ordinary text may begin with a minus sign. Entries marked "Reserved" are not
; shown anywhere; they only keep the numbering intact.

[strings]
STR_TAUNCASH=The company account has hit zero. The creditors are circling, the coffee machine has been repossessed, and head office would like a word.
STR_TAUNTIME=The deadline has come and gone, and the contract has been handed to a rival line. Head office would like a word. Several words, actually.

[messages]
0=Only ten days left to finish the contract, boss. If there is a cunning plan, now would be a lovely time to share it.
1=-3
1-0=Thanks, but no thanks. I've had better offers from asteroid miners.
1-1=I'll pass. My mother warned me about lines like yours.
1-2=Not for that money. Try again when you mean it.
2=We can't leave: a ship this heavy needs a navigator, and guessing is not a navigation technique.
3=There's too much cargo for our cargohands to handle. Hire more hands or lighten the load before we leave.
4=Reserved.
5=With two or more drives aboard we need an engineer before we fly. Nobody here wants to guess which lever does what.
6=-2
6-0=There's no pilot aboard. I could give it a go, but the insurers have asked me very nicely not to.
6-1=We can't leave without a pilot. Somebody has to sit in the big chair and press the buttons.
7=We can't leave while repairs are under way. Half the drive is spread across the hangar floor.
8=Reserved.
9=There's no free crew bunk aboard. Fit more crew quarters before taking on more hands.
10=Reserved.
11=Reserved.
12=Reserved.
13=Reserved.
14=-3
14-0=The hold is full. Not even a sandwich would fit in there now.
14-1=No room in the hold, boss. We've tried every angle.
14-2=The ordinary hold is full to the rafters. Something has to come out before anything else goes in.
15=We can't sell a ship with crew still aboard. Move them to another ship or let them go first.
16=This cargo needs refrigerated space and we have none free. It won't keep in the ordinary hold.
17=The workshops at this port aren't advanced enough for that repair. We'll need a higher-tech world.
18=We can't afford that repair right now. It will have to wait, and it won't get any cheaper.
19=Those crew bunks are all in use. Find the crew somewhere else to sleep first.
20=That bay still has cargo in it. Unload the cargo before we scrap the module.
21=Reserved.
22=We couldn't afford to refuel at this port. The tank is nearly as empty as the company account.
23=Reserved.
24=There's no room in the hazard bay. We could stow it in the ordinary hold, but if it goes off it takes the hold with it. Risk it?
25=There's no room in the hidden hold. We could put it in the ordinary hold, where any customs officer with eyes will find it. Risk it?
26=Leave this game for the main menu?
27=Quit game
28=has run out of fuel and is drifting. We can be towed to
29=Reserved.
30=Message
31=Out of fuel
32=The port authority will not let a damaged ship land until the owners pay for a safety inspection. The charge is
33=Port authority
34=Bankrupt
35=Employment
36=-2
36-0=Boss, I've been aboard a while now and my pay hasn't kept up. A raise would do wonders for my enthusiasm.
36-1=About my wages, boss. I'm paid less than the going rate, and the going rate has noticed.
37=Landing fee:
38=LOAD GAME
39=SAVE GAME
40=Reserved.
41=Out of time
42=PASSENGERS
43=Reserved.
44=CARGO
45=CREW
46=MODULES
47=REPAIRS
48=Reserved.
49=Reserved.
50=Reserved.
51=Reserved.
52=Reserved.
53=Info:
54=Reserved.
55=Reserved.
56=Reserved.
57=Reserved.
58=Reserved.
59=for
60=Alert:
61=reported aboard
62=" The ship is adrift until the crew repair the drive. The engineers are already on it, muttering."
63=WEIGHT:
64=SPEED:
65=PASSENGERS:
66=STATUS:
67=Standing by
68=In orbit
69=In transit
70=Docked
71=Under tow
72=Reserved.
73=Mission complete
74=Reserved.
75=Reserved.
76=Reserved.
77=We can't scrap that. Without it this ship would be an empty hull with opinions.
78=That cabin has a passenger in it. Scrapping it now would be very bad for our reviews.
79=The company can't afford that module right now. The seller was very polite about it.
80=Our cargohands can't handle that much extra weight. Hire more hands or carry less.
81=We'll need an engineer aboard to run a second drive. Hire one before fitting it.
82=That module would take us to 40 tons, and a ship that heavy needs a navigator. Hire one first.
83=-2
83-0=The fuel tank is empty. We're not going anywhere until somebody buys fuel.
83-1=Running on fumes, boss, and not even many fumes. Buy some fuel and we'll be off.
84=Deliver:
85=Tons required:
86=Tons delivered:
87=Days allowed:
88=Bring a module:
89=Customs officers searched the
90=and found
91=tons of stolen goods aboard. Fine:
92=Message from
93=Fault report
94=Music volume
95=Reserved.
96=Hazardous: it may explode!
97=Ordinary cargo.
98=Perishable: deliver on time!
99=Stolen goods: customs fines!
100=Pay:
101=Contraband: keep it hidden!
102=Illegal: customs may fine us!
103=Illegal: avoid customs!
104=From:
105=Deliver to:
106=Reserved.
107=Satisfaction
108=Fare
109=Offered wage per day:
110=Reserved.
111=Reserved.
112=CARGO                            H P I     TONS      DESTINATION
113=-2
113-0=You haven't said which job you're offering me. I'm flexible, but not that flexible.
113-1=Which job, though? Pick one and we'll talk.
114=-2
114-0=Now that's what I call appreciation. You won't regret it, boss.
114-1=A raise and a half! I'll polish the drive myself.
115=-2
115-0=It's a start, but I'm still paid less than I'm worth. I'll keep mentioning it.
115-1=Thanks. Still short of what I asked, mind you.
116=-2
116-0=A pay cut? After everything I've done for this ship? I'll remember this.
116-1=Less money for the same work. Noted. Very noted.
117=Reserved.
118=Reserved.
119=That saved game is damaged or comes from another version of Corvanta. It could not be loaded.
120=No information available about this world.
121=Injector: half fuel use
122=Repair progress
123=Repair time
124=passengers waiting
125=consignments waiting
126=Sound volume
127=Scoop: a quarter less fuel

[buttons]
0=Mission mode
1=DOCK
2=MANAGE
3=ACCEPT TOW
4=UNUSED
5=SHORE LEAVE
6=PUT ASHORE
7=REPAIR
8=UNUSED
9=SCRAP
10=UNLOAD
11=HIRE
12=BUY SHIP
13=SELL SHIP
14=BOARD PASSENGER
15=LOAD CARGO
16=STANDARD FUEL
17=UNUSED
18=CHEAP FUEL
19=BUY MODULE
20=UNUSED
21=RESUME GAME
22=SAVE GAME
23=LOAD GAME
24=NEW GAME
25=QUIT
26=OPTIONS
27=Always show names
28=UNUSED
29=Background traffic
30=UNUSED
31=Synchronise tabs
32=Nebulae
33=UNUSED
34=ACCEPT TOW
35=CANCEL
36=REFUSE
37=PAY AND DOCK
38=OK
39=CONTINUE
40=YES
41=NO
42=TUTORIAL
43=BACK
44=Show routes
45=UNUSED
46=UNUSED
47=UNUSED
48=UNUSED
49=UNUSED
50=DELETE
51=UNUSED
52=UNUSED
53=UNUSED
54=MAKE OFFER
55=HIRE
56=BUY DROID
57=SACK
58=SELL DROID
59=TAKE BACK ABOARD
60=WAGE TALK
61=OFFER WAGE
62=UNUSED
63=UNUSED
64=UNUSED
65=UNUSED
66=UNUSED
67=UNUSED
68=Run in a window
69=RANDOM MAP
70=Bubble help
71=PREMIUM FUEL
72=AUTO CHEAP
73=AUTO STANDARD
74=AUTO PREMIUM
75=UNUSED
76=TRADE
77=SET COURSE
78=Pause on docking
79=Auto docking
80=Continue

[bubble]
0=Slow game speed: plenty of time to think.
1=Medium game speed.
2=Fast game speed, for when everything is going to plan.
3=Pause or resume the game.
4=Show background traffic: the little ships that buzz about for scenery.
5=Reserved.
6=Dismiss the selected crew member. A droid is sold back for half its price.
7=Scrap the selected module. The yard pays half its base price.
8=Reserved.
9=Take the selected passenger aboard the current ship.
10=Reserved.
11=Put the selected passenger ashore here. They will not thank you for it.
12=Ask the port for permission to dock.
13=Reserved.
14=Accept a tow to the nearest suitable port. The fee is paid up front.
15=Send the selected crew member on shore leave to lift their morale.
16=Help: how to run a starship line without going broke.
17=Income and expenses: where the money came from, and where it went.
18=Main menu: save, load, options or quit.
19=Reserved.
20=Save the game under the name you typed.
21=Back to the previous screen.
22=Reserved.
23=Hold to buy standard fuel.
24=Hold to buy cheap fuel. It wears the engines faster.
25=Load the selected consignment onto the current ship.
26=Hire this person, buy this droid, or take your own employee back aboard.
27=Repair the selected fault. Needs the cash and a port of high enough tech level.
28=Automatic refuelling on docking: cheap, standard or premium. Press the lit one again to switch it off.
29=Reserved.
30=Always show the names of planets and ships on the map.
31=Reserved.
32=Keep the tabs of the ship and starport windows in step.
33=Buy the selected module and fit it to the current ship.
34=Learn the ropes with a guided tutorial.
35=Back to the game in progress.
36=Start a new game: pick a scenario or a random map.
37=Quit Corvanta. The galaxy will wait.
38=Screen mode, sound, music and display options.
39=Ticked: a mission with a goal and a deadline. Clear: freeform play.
40=Reserved.
41=Reserved.
42=Arrange the open map windows neatly.
43=Close all map windows.
44=Close the trading view.
45=Reserved.
46=Draw ship routes on the map.
47=Music louder.
48=Music quieter.
49=Close the briefing and start the clock.
50=Reserved.
51=Got it. On to the next step.
52=Show the briefing.
53=Delete the chosen saved game. There is no undo.
54=Run in a window instead of full screen.
55=Generate a brand-new random galaxy and play it.
56=Pilot skill: flying the ship. Every ship needs a pilot.
57=Engineer skill: keeps the drives running and the wear down.
58=Navigator skill: needed aboard ships of 40 tons or more.
59=Cargohand skill: how much cargo the crew can handle.
60=Steward skill: keeps the passengers happy.
61=Morale: unhappy crew work badly and may resign.
62=Unload the selected cargo at this port.
63=Tech level: higher-tech ports can repair more faults, and faster.
64=Law level: lawless ports invite vandals; strict ones fine smugglers and turn away faulty ships.
65=Starport class, from A (best) to E. Class A ports have a shipyard.
66=Passengers waiting here for a ride.
67=Consignments of cargo waiting here for a ship.
68=Landing fee per ton of ship. Heavy ships pay more.
69=Agricultural output of this world.
70=Commercial output of this world.
71=Industrial output of this world.
72=Value: what this passenger thinks of the fare.
73=Facilities: a sickbay, galley or holodeck makes the trip pleasant.
74=Reliability: passengers dislike ships with faults.
75=Speed: nobody enjoys a slow crossing.
76=Reputation: the passenger's view of your line. On a ship window: plot a new course.
77=Minimap: click to move the view.
78=A rival company's ship. Learn from it, or just envy it.
79=Show the mission briefing again.
80=Draw the nebulae in the background.
81=Reserved.
82=Reserved.
83=Reserved.
84=Show these help bubbles.
85=Hold to buy premium fuel. Pricey, but kind to the engines.
86=Take names from the address book.
87=Reserved.
88=Sound effects louder.
89=Sound effects quieter.
90=Left click: open the ship's window. Right click: plot a course.
91=Yes, leave this game for the main menu.
92=Pause the game whenever a ship docks.
93=Ask for docking automatically when a ship arrives in orbit.

[modulebubble]
0=First-class cabin: full fare, for passengers who expect a mint on the pillow.
1=Ion drive: the reliable workhorse (thrust 4.1). Two or more drives need an engineer.
2=Business cabin: seven tenths of the full fare.
3=Cargo pod: one ton of general cargo space.
4=Fuel tank: more fuel, more range. Arrives full.
5=Crew bunk: a bed for one human crew member. Droids don't sleep.
6=Hazard bay: one ton of shielded space for dangerous cargo.
7=Cold store: one ton of refrigerated space for perishables.
8=Hidden hold: one ton of space that customs officers tend not to notice.
9=Sickbay: comforts passengers, and sick crew recover twice as fast.
10=Galley: hot food makes long trips feel shorter.
11=Quantum core: expensive, heavy and impressive. Nobody knows what it does.
12=Holodeck: the best entertainment money can buy. Passengers love it.
13=Turbodrive: a powerful drive (thrust 7.0) for fast or heavy ships.
14=Fuel injector: halves fuel use. One per ship is enough.
15=Economy pod: half the full fare, but cheap and light.
16=Repair droid: halves drive wear and doubles repair speed.
17=Fuel scoop: cuts fuel use by a quarter. One per ship is enough.

[difficulty]
0=Joyride
1=Easy
2=Standard
3=Hard
4=Ruthless

[jobtitles]
0=Pilot
1=Navigator
2=Cargohand
3=Steward
4=Engineer

[planetwindowtabs]
0=OVERVIEW
1=NOTES

[lawlevel]
0=Anarchy
1=Lawless
2=Bandit country
3=Lax
4=Relaxed
5=Moderate
6=Orderly
7=Strict
8=Very strict
9=Police state
10=Total control

[techlevel]
0=Pre-industrial
1=Steam age
2=Industrial
3=Atomic age
4=Early space
5=Orbital
6=Interplanetary
7=Interstellar
8=Advanced
9=High tech
10=Cutting edge

[atmosphere]
0=An ion storm prevents
1=A dust squall prevents
2=A solar flare prevents
3=A magnetic storm prevents
4=Volcanic ash prevents
5=A shield grid failure prevents
6=A methane blizzard prevents
7=Orbital debris prevents

[Thoughts]
0=-2
0-0=A fair price for a fine trip.
0-1=Good value. I'll tell my friends.
1=-2
1-0=Proper facilities. How civilised.
1-1=Hot food and a sickbay. Bliss.
2=-2
2-0=We're making excellent time!
2-1=Now this is how a ship should move.
3=-2
3-0=I always fly with this line.
3-1=Such a well-run company.
4=-2
4-0=This fare is daylight robbery.
4-1=I paid how much for this?
5=-2
5-0=Not even a galley? Really?
5-1=I've seen better facilities in a lifeboat.
6=-2
6-0=I could walk faster than this.
6-1=Are we actually moving?
7=-2
7-0=I've heard bad things about this line.
7-1=Never again with this lot.
8=-2
8-0=It's a ship. It flies. Fine.
8-1=Could be worse. Could be better.

[disease]
0=space flu
1=the Kessarine sniffles
2=zero-g vertigo
3=hyperdrive lag
4=nebula pox
5=reactor rash
6=dockside fever
7=Tarn Valley mumps
8=galley gut
9=chronic cabin yawns
10=orbital measles
11=quantum hiccups
12=the purple wheeze

[illrecovery]
0=-2
0-0=has recovered and is back at work.
0-1=is feeling much better and has returned to duty.

[advice]
0=-2
0-0=A friendly word: customs on high-law worlds search more often and fine harder. You got lucky this time.
0-1=Nicely done. Just remember that the stricter the world, the keener its customs officers.

[advice_cash]
0=here. The company account is looking thin. Perhaps skip the premium fuel for a while?
1=reporting: the accountants have started sighing loudly. Cash is running low.
2=to head office: if funds drop much lower we'll be paying the crew in compliments.

[advice_faults]
0=here. We're carrying more faults than a second-hand hover car. A repair stop would be wise.
1=reporting: things are rattling that shouldn't rattle. Please book some repairs.
2=to head office: the fault list is getting long. The engineer has started a second page.

[advice_morale]
0=here. Morale aboard is poor. Shore leave or a pay rise would help.
1=reporting: the crew are muttering in the galley again. Morale is low.
2=to head office: nobody has laughed at the captain's jokes for days. Morale needs attention.

[advice_perish]
0=here. Some perishable cargo is past its deadline and starting to smell interesting.
1=reporting: the refrigerated cargo is overdue. The client will not be pleased.

[advice_satisfaction]
0=here. The passengers are unhappy. Check the fare, the facilities and our speed.
1=reporting: a passenger has started a petition. Satisfaction aboard is low.

[damaged_inport]
0=Someone went at the ship with a crowbar while we were docked. We'll need repairs.
1=Local hooligans have left their mark on the ship. Literally. It needs fixing.
2=We came back from the port bar to find the ship vandalised. Lovely neighbourhood.

[warning_lowlaw]
0=This is a lawless port. Keep the airlocks locked and the cargo watched.
1=Word of warning: nobody enforces anything here. Let's not stay longer than we must.
2=Low law level here. Anything not bolted down may leave without us.

[notenoughcabins]
0=There's no free cabin for another passenger. Fit more cabins or turn them away.
1=All our cabins are taken. Unless they fancy the cargo bay, we can't take them.

[notenoughstewards]
0=We don't have enough stewards to look after more passengers.
1=Our stewards are run off their feet already. Hire more before taking on passengers.

[NewsStrings]
0=SPORT: <PLANET> beat <PLANET> <SCORE> in the <SPORT> final.
1=MARKETS: passenger fares at <PLANET> now average <PASSRATE> per light year.
2=MARKETS: freight out of <PLANET> is fetching <CARGRATE> per ton per light year.
3=JOBS: a qualified engineer is looking for work in the starport bar on <ENGONPLANET>.
4=JOBS: experienced pilot seeks a berth. Ask at the starport bar on <PILOTONPLANET>.
5=POLL: travellers give your line an approval rating of <COMPANYPOP>.
6=GOSSIP: <PERSON> was seen leaving a casino on <PLANET> in a borrowed hat.
7=SPORT: <SPORT> results: <PLANET> <SCORE> <PLANET>, after extra time.
8=LOCAL: <PERSON> of <PLANET> claims to have seen a comet shaped like a teapot.

[SportsPrefix]
0=Zero-G
1=Orbital
2=Low-Grav
3=Asteroid
4=Vacuum
5=Magnetic
6=Nebula
7=Comet
8=Hover
9=Plasma

[SportsPostfix]
0=Hoverball
1=League
2=Cup
3=Derby
4=Sprint
5=Polo
6=Rally
7=Grand Prix
8=Slalom
9=Wrestling
10=Regatta

[rivals]
; The three rival lines, companies 1 to 3 (plain texts, at most 63 characters).
0=Meridian Freight Lines
1=Okafor & Daughters Haulage
2=Cobalt Drift Express

[RandomPlanetNames]
0=Kestra
1=Vell Amara
2=Oruno
3=Brisendal
4=Caldor Reach
5=Myrrin
6=Zephyra
7=Anvaro
8=Quellis
9=Dunmara
10=Halcyra
11=Ishtova
12=Pelleth
13=Voruna
14=Sarnith
15=Corveth
16=Jandor's Rest
17=Lumen Drift
18=Nyxa
19=Obrel
20=Ulvasta
21=Wendrel
22=Xeliot
23=Yarrowmere
24=Zintara
25=Eskelvane
26=Farrow's Hope
27=Gildenmoor
28=Rhodaxa
29=Tamberlin Gate

[RandomShipNames]
0=Starling
1=Patient Ferret
2=Lucky Penny
3=Quiet Ambition
4=Brass Comet
5=Good Intentions
6=Wandering Teapot
7=Silver Heron
8=Night Courier
9=Polite Velocity
10=Second Wind
11=Fair Weather
12=Distant Cousin
13=Red Kestrel
14=Loose Change
15=Kind Regards
16=Slow Burn
17=Iron Lark
18=Cheerful Anomaly
19=Bright Margin
20=Last Orders
21=Tidy Profit
22=Small Mercy
23=Blue Yonder
24=Steady Hand
25=Running Late
26=Glass Otter
27=Happy Medium
28=Prompt Reply
29=Northern Lantern
30=Little Fortune
31=Odd Socks
32=Calm Persuasion
33=Wide Horizon
34=Amber Drake
35=Spare Key
36=Copper Finch
37=Overdue Library Book
38=Saturday Special
39=Gentle Reminder

[RandomDescriptions]
0=A quiet farming world where the weather is the main topic of conversation.
1=A busy trading hub. Everything is for sale, and most of it is overpriced.
2=A mining colony of hard hats, hard work and surprisingly good coffee.
3=A research world. Please do not touch anything that hums.
4=A resort planet of warm seas and warmer prices.
