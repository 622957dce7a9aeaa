; Corvanta settings. The game writes some of these back (display mode,
; difficulty, refuel mode, company name, volumes and the option flags).
; Keep the word for drawing targets out of this file: any line holding it is
; taken as a legacy picture entry.

[pref]
SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
ColorDepth=32
Difficulty=2
RefuelMode=0
companyname=Bright Horizon Lines
BUBBLEHELPENABLED=1
TABSYNCH=1

[config]
; Where problem reports are mailed, and the help page shown with device errors.
BugReportAddress=bugs@corvanta.example
SupportAddress=https://corvanta.example/support
; Economy and simulation.
CASHWARNINGLIMIT=1500
MINIMUM_PILOT_SKILL=4
MINIMUM_NAVIGATOR_SKILL=4
MINIMUM_ENGINEER_SKILL=4
MINIMUM_STEWARD_SKILL=3
MINIMUM_CARGOHAND_SKILL=3
BASE_FUEL_CONSUMPTION=1
SAFE_MAINTENENCE_LEVEL=250
SLOWSPEED=1200
MEDIUMSPEED=600
FASTSPEED=200
TOW_SPEED=3
PEOPLE_UPDATE_FREQUENCY=12
EMPLOYEE_CHURN=100
BUBBLE_HELP_DELAY=700
CARGO_RECALC_INTERVAL=48
CREW_WAGE_MULTIPLIER=3
GOINGRATE_QUEUE_LENGTH=10
STASIS_HOURS_REMAINING=24
ACTIVE_CARGO_ITEMS=600
STOLEN_GOODS_PROPENSITY=12
FAULT_DRIVEFAILTHRESHOLD=150
MSBETWEENNEWS=30000
musicvolume=18
soundvolume=20
; Display.
IsWindowed=1
UseRGB=0
SafeMode=0
ForceFallback=0
; Crew morale (0 to 100). Each hour a player's crew closes a tenth of the gap
; to a target: 50, plus the no-faults bonus or minus the fault cost per fault,
; minus the ship's troubles below, plus one point per percent of overpay. The
; bonus offsets the 25 % higher wage demands while the company is rich, so a
; fairly paid crew on a sound ship stays content; a few faults or a pay cut
; bring it under 40, where resignations at docking begin.
MORALE_SHORE_VALUE_PER_DAY=4
MORALE_SHORE_VALUE_UPDATE_HOURS=24
MORALE_SICKNESS_PENALTY=8
MORALE_EXPLOSION_PENALTY=20
MORALE_FAULT_MODIFIER=4
MORALE_NOFAULTS_MODIFIER=15
MORALE_ADRIFT_MODIFIER=20
MORALE_TOW_MODIFIER=10
MORALE_UNREFINED_MODIFIER=6
MORALE_EXPLOSIVE_MODIFIER=6
MORALE_ILLEGAL_MODIFIER=4
MORALE_RESIGN_MODIFIER=110
; Opinions people hold of the companies (0 to 100, starting at 50).
EE_NOBOARD_LIMIT=25
EE_SACK_PENALTY=20
EE_OKTRIP_BONUS=4
EE_TRIPSTOP_PENALTY=2
EE_TOW_PENALTY=10
EE_VIEWTOW_PENALTY=2
EE_DUMP_PASSENGER=20
EE_EXPLOSION_PENALTY=20
; Read at start-up but not used by any rule yet.
EE_RECALC_INTERVAL=24
EE_NOJOB_LIMIT=20
EE_HIJACKED_PENALTY=30
MORALE_RANDOM_FLUCT_RANGE=5
MORALE_STRIKE_THRESHOLD=25
MORALE_MUTINY_THRESHOLD=10
MORALE_RESIGN_THRESHOLD=30
MORALE_SICKNESS_THRESHOLD=20

[globals]
FuelCost=5
FuelTankCapacity=40
TowCostPerLightyear=3
AveragePassengerPrice=80
AverageCargoPrice=70
SmuggleFinePerTon=25
BaseDroidPrice=6000
NewShipFaultReduct=200
FaultWorsenMod=1.2

[flags]
Labels=1
Greeblys=1
TabSynch=1
ShowRoute=1
AddressBook=0
BubbleHelp=1
Nebulas=1
PauseOnDock=0
AutoDock=0

; sounds are listed below
[sounds]
sound1=0,0,".\sounds\cheat.wav"
sound2=0,0,".\sounds\spare_ping.wav"
sound3=200,0,".\sounds\refuel.wav"
sound4=0,0,".\sounds\click.wav"
sound5=0,0,".\sounds\spare_swoosh.wav"
sound6=0,0,".\sounds\orbit.wav"
sound7=300,0,".\sounds\message.wav"
sound8=0,0,".\sounds\explosion.wav"
sound9=0,0,".\sounds\fault.wav"
sound10=200,0,".\sounds\towbeam.wav"
sound11=0,0,".\sounds\fanfare.wav"
sound12=0,0,".\sounds\fine.wav"
sound13=300,0,".\sounds\storm.wav"
