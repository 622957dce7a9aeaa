Corvanta help. A topic line starts each topic and names it; each later
line is one paragraph of that topic. Lines above the first topic, like
these, are not shown.
topic=Welcome
Welcome aboard, Captain! You run a young starship line: a ship or two, a small crew and a little money in the bank.
Your job is simple to say and fun to do: carry passengers and cargo between the planets, pay your crews and your bills, and grow the line faster than the three rival companies.
Pick a topic on the left to read about it. Press F1 at any time to open the topic for what you are looking at.
New to the stars? Start with "First steps".
topic=First steps
1. Click one of your ships on the map (or press N) to open its window.
2. When it is docked, press TRADE to open the trading view: the starport on top, your ship below it.
3. Board passengers and load cargo whose destination you like. The lists show where each one wants to go and what it pays.
4. Press SET COURSE and click the planet you want to fly to. The ship leaves and you are paid when it delivers.
5. Watch the cash at the top of the screen. Fares and haulage come in on arrival; wages, fuel and fees go out.
Tip: the game speed buttons at the top left (or keys 1, 2 and 3) make the days pass faster. P pauses.
topic=The map
The map shows every planet of the sector and every ship in flight. Move the mouse to an edge of the screen, or use the arrow keys, to scroll.
Click a planet to see its facts. Click a ship to open its window. Your ships and the rivals' ships are drawn in their company colours.
Ships docked at a planet, or waiting in orbit, show as small name tags beside it.
While you set a course, the map turns into a grid: click the destination, or press Escape to cancel.
The tool bar across the top holds pause and speed, the window tidy-up buttons, your cash, the date, and the menu, help and finance icons.
topic=Ships
A ship's window shows where it is, where it is going, its fuel and its state: docked, in orbit, in flight, or waiting for a tow.
The detail window has tabs for passengers, cargo, crew, modules and repairs. Everything a ship can do is fitted as a module: cabins, cargo pods, fuel tanks, engines and more.
Heavier ships are slower and pay more to land. A ship needs a pilot; ships of 40 tons or more need a navigator too.
Ships wear as they fly and develop faults. A ship with faults flies worse and passengers like it less.
topic=Starports
Every inhabited planet has a starport. Its window lists the passengers and cargo waiting there, the bar where you can hire crew, and modules for sale.
Class A ports have a shipyard where you can buy and sell whole ships. Better ports sell better fittings.
Landing costs a fee for every ton of ship. Lawless ports are cheap to visit but not safe; strict ones fine smugglers and may turn away faulty ships.
topic=Planets
Planets produce food, goods and industry. What a world makes, it ships out; what it lacks, it pays well to receive.
The facts tab shows the tech level (higher tech repairs more faults, and faster), the law level and the starport class.
A planet's mood and activity change over time, so a quiet port today may be busy next month.
topic=Trading
Money is made by moving people and goods to where they want to be.
Open the trading view on a docked ship: the starport window sits on top and your ship's window below it. With synchronised tabs the two windows show matching lists.
Pick a passenger and press BOARD PASSENGER, or a consignment and press LOAD CARGO. Unload cargo at its destination to be paid.
Long trips pay more, but they cost fuel and wages on the way. Plan routes that carry something on every leg.
topic=Passengers
Passengers pay a fare when they arrive. Each one has a destination and an opinion of your line.
They judge value, facilities, reliability and speed. A galley, sickbay or holodeck makes a trip pleasant; faults and slow crossings do not.
Stewards keep passengers happy. Too few stewards for the cabins and the complaints start.
A happy passenger talks about your line, and more of them choose you next time.
topic=Cargo
Consignments wait at the starports with a destination and a fee. Your cargohands decide how much the ship can handle at a time.
Some cargo is special: perishable goods must arrive before a deadline, hazardous cargo belongs in a hazard bay, and stolen goods can earn you a fine at a strict port.
Cargo pays when it is unloaded at its destination.
topic=Crew
Every crew member has skills: pilot, navigator, engineer, cargohand and steward. Hire them in starport bars, or buy droids that never complain.
Crews are paid every day. Unhappy crew work badly and may resign; shore leave and a fair wage lift their morale.
Crew can fall ill. A sick pilot cannot fly, so keep a spare hand aboard on long routes.
topic=Money
Money comes in from passenger fares and cargo haulage, and from selling ships or modules you no longer need.
Money goes out on wages (every day), fuel, landing fees, repairs, tows, fines and new equipment.
Press S or the finance icon for the income and expenses window: it shows where the money came from and where it went.
If your cash falls to nothing in a mission, the line is bankrupt and the mission is lost. Keep a reserve.
topic=Fuel and repairs
Ships burn fuel as they fly. Refuel while docked: cheap fuel wears the engines, premium fuel is kind to them. Automatic refuelling can do it for you on every docking.
A ship that runs dry in space must wait for a tow, which costs days and money.
Faults appear as ships wear. Repair them at a port whose tech level is high enough; the repairs tab shows the cost.
topic=Messages
Messages scroll in at the bottom of the screen: red for trouble, yellow for news worth knowing, green for good news.
Click a message about a ship or planet to find it on the map. Important questions open a dialog box and wait for your answer.
topic=Missions, rivals
A mission has a goal and a deadline: deliver a cargo, fetch a rare fitting, or make a fortune. The briefing (B, or the briefing icon) tells you what to do.
Freeform play has no deadline: build the line you want. Tick "Mission mode" on the new-game screen to play a scenario as a mission.
Difficulty changes how fast ships wear and how hard the rivals push. Standard is a good place to start.
Three rival lines fly the same lanes. They carry passengers and cargo too, and they will undercut you wherever they can. Watch where their ships go: a route they ignore may be yours for the taking.
topic=Keys
1, 2, 3: game speed. P: pause or resume. N: the next of your ships.
D: dock the ship waiting in orbit. S: income and expenses. B: the mission briefing.
W: arrange the map windows. C: close the map windows. R: show or hide routes.
M: main menu. O: options. F1: help. F12: save a screenshot. Esc: leave the game, or stop setting a course.
Arrow keys scroll the map. Return presses the highlighted button. Left Alt + Return switches between a window and full screen.
topic=Main menu
New game: choose a scenario (its briefing appears on the right), a difficulty and mission or freeform play, then click the scenario to start.
Load and save keep games in the savegames folder. A saved game's name may use letters, digits, spaces, - and _.
Options: screen mode, running in a window, display settings, and the music and sound volumes.
Resume takes you back to the game in progress. Escape on the main menu quits.
