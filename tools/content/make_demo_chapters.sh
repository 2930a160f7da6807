#!/usr/bin/env bash
# Makes the campaign's scripted scenes from the tables in tools/content/demo/campaign/ (and its theme subfolders): for each scene with
# objects or task cards its scene file (a background and a layer per object), its object-data file
# (objects and cards) and sheet list, its background animations, its dialogs, the placeholder pictures, the texts of the remarks and card
# captions (data/campaign.xml), and the game data's scene entries, written into a copy of the game
# data at the line "<!-- campaign scenes -->"; the insets' parts, scripts and triggers (InsetParts, InsetActions, InsetTriggers)
# at "<!-- campaign insets -->" and the inventory items (Items) at "<!-- campaign items -->".
#   bash tools/content/make_demo_chapters.sh <make_placeholder_art> <placeholder font> <content folder> <game data out>
set -euo pipefail
cd "$(dirname "$0")/../.."
maker=$1
font=$2
out=$3
gamedata=$4
tables=tools/content/demo/campaign
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each kind of table is read from campaign/ first, then from its subfolders (one per theme, in name
# order), all scenes before all objects and so on, since later tables refer to earlier rows.
files=()
for kind in Scenes Objects Cards Actions Backs Dialogs Texts Characters Items InsetParts InsetActions InsetTriggers; do
  for f in "$tables/$kind.csv" "$tables"/*/"$kind.csv"; do
    [ -f "$f" ] && files+=("$f")
  done
done

# One awk pass over the tables writes every file; a row's fields are split on commas, and a
# text's own commas are kept (its text is the rest of the line).
awk -F, -v out="$out" -v work="$work" '
function esc(s) { gsub(/&/, "\\&amp;", s); gsub(/"/, "\\&quot;", s); gsub(/</, "\\&lt;", s); return s }
function skip(line) { return line ~ /^#/ || line ~ /^[ \t]*$/ }
FILENAME ~ /Scenes.csv$/ && !skip($0) { order[++scenes] = $1; kind[$1] = $2; next_[$1] = $3; next }
FILENAME ~ /Objects.csv$/ && !skip($0) {
    s = $1; n = ++objects[s]
    obj[s, n] = $2; ox[s, n] = $3; oy[s, n] = $4; ow[s, n] = $5; oh[s, n] = $6; ol[s, n] = $7
    opresent[s, n] = $8; oenabled[s, n] = $9; oitems[s, n] = $10
    next
}
FILENAME ~ /Cards.csv$/ && !skip($0) {
    s = $1; c = ++cards[s]
    icon[s, c] = $2; list[s, c] = $3
    next
}
FILENAME ~ /\/Actions.csv$/ && !skip($0) {
    key = $1 SUBSEP $2
    if (!(key in events)) { events[key] = 1; eventOrder[$1, ++eventCount[$1]] = $2 }
    a = ++actions[key]
    akind[key, a] = $3; aname[key, a] = $4; avalue[key, a] = $5
    next
}
FILENAME ~ /Backs.csv$/ && !skip($0) {
    b = ++backs[$1]
    back[$1, b] = $2; blayer[$1, b] = $3; bshown[$1, b] = $4 == "" ? 1 : $4
    next
}
FILENAME ~ /Dialogs.csv$/ && !skip($0) {
    dialog = $1; id = dialog "_" (++dialogLines[dialog]); speaker = $2; side = $3; sub(/^[^,]*,[^,]*,[^,]*,/, "")
    # A character is introduced as it steps in, by a line without words before its first one (a
    # name shows over the lines of a speaker only once it is introduced): so it shows over every line.
    if (speaker != "PLAYER" && !introduced[speaker]++)
        dialogs = dialogs sprintf("  <line id=\"%s\" speaker=\"%s\" text=\"\" commands=\"POS:%s;ACT:intro\"/>\n", dialog, speaker, side)
    dialogs = dialogs sprintf("  <line id=\"%s\" speaker=\"%s\" text=\"Dialogs.%s\" commands=\"POS:%s\"/>\n", dialog, speaker, id, side)
    texts = texts sprintf("    <t ID=\"Dialogs.%s\" Text=\"%s\"/>\n", id, esc($0))
    next
}
FILENAME ~ /Items.csv$/ && !skip($0) {
    itemXml = itemXml sprintf("    <item label=\"%s\" name=\"%s\" countable=\"%s\" requiredCount=\"%s\"/>\n", $1, $1, $2, $3)
    next
}
FILENAME ~ /InsetParts.csv$/ && !skip($0) {
    if (!($1 in insetKnown)) { insetKnown[$1] = 1; insetOrder[++insetCount] = $1 }
    if ($2 != "") insetParts[$1] = insetParts[$1] sprintf("        <object name=\"%s\" present=\"%s\" enabled=\"%s\"%s/>\n", $2, $3, $4, $5 == 1 ? " oneShot=\"1\"" : "")
    next
}
FILENAME ~ /InsetActions.csv$/ && !skip($0) {
    if (!($1 in insetKnown)) { insetKnown[$1] = 1; insetOrder[++insetCount] = $1 }
    key = $1 SUBSEP $2
    if (!(key in insetEvents)) { insetEvents[key] = ""; insetEventOrder[$1, ++insetEventCount[$1]] = $2 }
    insetEvents[key] = insetEvents[key] sprintf("          <action kind=\"%s\"%s value=\"%s\"/>\n", $3, $4 == "" ? "" : " name=\"" $4 "\"", $5)
    next
}
FILENAME ~ /InsetTriggers.csv$/ && !skip($0) {
    if (!($1 in insetKnown)) { insetKnown[$1] = 1; insetOrder[++insetCount] = $1 }
    k = split($5, parts, " ")
    xml = sprintf("        <t flag=\"%s\" event=\"%s\" kind=\"%s\"><objects>", $4, $2, $3)
    for (n = 1; n <= k; ++n) xml = xml "<o v=\"" parts[n] "\"/>"
    insetTriggers[$1] = insetTriggers[$1] xml "</objects></t>\n"
    next
}
FILENAME ~ /Texts.csv$/ && !skip($0) {
    id = $1; sub(/^[^,]*,/, "")
    texts = texts sprintf("    <t ID=\"Texts.%s\" Text=\"%s\"/>\n", id, esc($0))
    next
}
FILENAME ~ /\/Characters.csv$/ && !skip($0) {
    id = $1; sub(/^[^,]*,/, "")
    texts = texts sprintf("    <t ID=\"Characters.%s\" Text=\"%s\"/>\n", id, esc($0))
    next
}
END {
    # The places of the objects to find, six to a level, clear of each other and of the HUD.
    split("200 380 64 48|420 300 90 60|640 200 81 81|700 520 70 30|120 150 60 60|880 120 50 110", slot, "|")
    manifest = work "/manifest.csv"
    fragment = work "/scenes.xml"
    for (i = 1; i <= scenes; ++i) {
        s = order[i]
        write_scene_files(s)
        write_game_data(s)
    }
    printf "%s", dialogs > (work "/dialogs.xml")
    printf "%s", itemXml > (work "/items.xml")
    write_insets()
    textFile = out "/data/campaign.xml"
    printf "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument>\n  <texts>\n%s  </texts>\n</TextDocument>\n", texts > textFile
}
# Every inset with parts or a script: the starting states of its parts, then its events in first-seen order.
function write_insets(    i, e, name, xml) {
    xml = ""
    for (i = 1; i <= insetCount; ++i) {
        name = insetOrder[i]
        xml = xml sprintf("    <inset name=\"%s\">\n      <objects>\n%s      </objects>\n      <groups>\n", name, insetParts[name])
        for (e = 1; e <= insetEventCount[name]; ++e)
            xml = xml sprintf("        <group key=\"%s\"><items>\n%s        </items></group>\n", insetEventOrder[name, e], insetEvents[name SUBSEP insetEventOrder[name, e]])
        xml = xml "      </groups>\n"
        if (name in insetTriggers) xml = xml "      <triggers>\n" insetTriggers[name] "      </triggers>\n"
        xml = xml "    </inset>\n"
    }
    printf "%s", xml > (work "/insets.xml")
}
function write_scene_files(s,    n, c, k, names, folder, file, data, layers, found, parts) {
    if (!objects[s] && !cards[s]) return
    folder = out "/Scenes/" s
    system("mkdir -p \"" folder "\"")
    layers = sprintf("      <layer name=\"background\" layer=\"0\" posX=\"0\" posY=\"0\" opacity=\"0\" fillOpacity=\"100\" layerwidth=\"1024\" layerheight=\"768\" filename=\"background.png\"/>\n")
    sheets = sheet("background", 1024, 768)
    print "Scenes/" s "/background.png,1024,768,sized,chosen,1" >> manifest
    data = ""
    for (n = 1; n <= objects[s]; ++n) {
        layers = layers layer(s, obj[s, n], ox[s, n], oy[s, n], ow[s, n], oh[s, n], ol[s, n])
        data = data object_kinds(obj[s, n], "InteractiveObject")
    }
    found = 0
    cardXml = ""
    for (c = 1; c <= cards[s]; ++c) {
        k = split(list[s, c], names, " ")
        cardXml = cardXml sprintf("    <card IconID=\"%s\"><Captions>", icon[s, c])
        for (n = 1; n <= 3; ++n) {
            cardXml = cardXml sprintf("<caption>Texts.%s_card%s_%d</caption>", s, icon[s, c], n)
            texts = texts sprintf("    <t ID=\"Texts.%s_card%s_%d\" Text=\"%s\"/>\n", s, icon[s, c], n, caption(n, list[s, c]))
        }
        cardXml = cardXml "</Captions><Items>"
        for (n = 1; n <= k; ++n) {
            split(slot[++found], parts, " ")
            layers = layers layer(s, names[n], parts[1], parts[2], parts[3], parts[4], 5)
            data = data object_kinds(names[n], "GameObject")
            cardXml = cardXml "<item>" names[n] "</item>"
        }
        cardXml = cardXml "</Items></card>\n"
    }
    file = folder "/" s "_1.xml"
    printf "<document>\n  <scene name=\"%s\">\n    <layers>\n%s    </layers>\n  </scene>\n</document>\n", s, layers > file
    close(file)
    file = folder "/" s "_1(data).xml"
    printf "<document>\n  <objects>\n%s  </objects>\n  <ShopperCards>\n%s  </ShopperCards>\n</document>\n", data, cardXml > file
    close(file)
    file = folder "/sheetData.xml"
    printf "<sheets>\n%s</sheets>\n", sheets > file
    close(file)
}
# Each picture is a sheet of its own, so that the scene loader finds it in the table and looks for no cut log.
function sheet(name, w, h) {
    return sprintf("  <sheet FileName=\"%s.png\" SheetName=\"%s.png\" Group=\"0\" Height=\"%s\" Width=\"%s\" X=\"0\" Y=\"0\"/>\n", name, name, h, w)
}
function layer(s, name, x, y, w, h, z) {
    print "Scenes/" s "/" name ".png," w "," h ",sized,chosen,2" >> manifest
    sheets = sheets sheet(name, w, h)
    return sprintf("      <layer name=\"%s\" layer=\"%s\" posX=\"%s\" posY=\"%s\" opacity=\"100\" fillOpacity=\"100\" layerwidth=\"%s\" layerheight=\"%s\" filename=\"%s.png\"/>\n", name, z, x, y, w, h, name)
}
function object_kinds(name, what) {
    return sprintf("    <object Name=\"%s\"><kinds><kind Name=\"ClickableObject\"/><kind Name=\"%s\"/></kinds></object>\n", name, what)
}
# The line of a card for the number of its objects still to find: the game writes the names of the
# objects left in place of "{0}" (which ones are left the line cannot know). Short, so that the card
# draws it at the size of its font.
function caption(left, names) {
    return left == 1 ? "Last: {0}" : "{0}"
}
function write_game_data(s,    n, e, a, key, k, items, xml) {
    xml = sprintf("    <scene sceneKey=\"%s\" kind=\"%s\"%s>\n", s, kind[s], next_[s] == "" ? "" : " nextName=\"" next_[s] "\"")
    if (objects[s]) {
        xml = xml "      <objects>\n"
        for (n = 1; n <= objects[s]; ++n) {
            xml = xml sprintf("        <object name=\"%s\" present=\"%s\" enabled=\"%s\">", obj[s, n], opresent[s, n], oenabled[s, n])
            k = split(oitems[s, n], items, " ")
            if (k) {
                xml = xml "<items>"
                for (a = 1; a <= k; ++a) xml = xml "<item v=\"" items[a] "\"/>"
                xml = xml "</items>"
            }
            xml = xml "</object>\n"
        }
        xml = xml "      </objects>\n"
    }
    if (backs[s]) {
        xml = xml "      <sceneTriggers>\n"
        for (n = 1; n <= backs[s]; ++n)
            xml = xml sprintf("        <t flag=\"%s\" layer=\"%s\" name=\"%s\" randomSpeed=\"0\"/>\n", bshown[s, n], blayer[s, n], back[s, n])
        xml = xml "      </sceneTriggers>\n"
    }
    if (eventCount[s]) {
        xml = xml "      <groups>\n"
        for (e = 1; e <= eventCount[s]; ++e) {
            key = s SUBSEP eventOrder[s, e]
            xml = xml sprintf("        <group key=\"%s\"><items>\n", eventOrder[s, e])
            # An inset opens with its argument as the action number (the nautical lock pattern); a
            # delayed event takes its milliseconds there too (too many for the byte of the value).
            for (a = 1; a <= actions[key]; ++a) {
                numbered = akind[key, a] == 4 || akind[key, a] == 19
                xml = xml sprintf("          <action kind=\"%s\"%s value=\"%s\"%s/>\n", akind[key, a], aname[key, a] == "" ? "" : " name=\"" aname[key, a] "\"", akind[key, a] == 19 ? 0 : avalue[key, a], numbered ? " number=\"" avalue[key, a] "\"" : "")
            }
            xml = xml "        </items></group>\n"
        }
        xml = xml "      </groups>\n"
    }
    printf "%s    </scene>\n", xml >> fragment
}
' "${files[@]}"

sed -e "/<!-- campaign scenes -->/r $work/scenes.xml" -e "/<!-- campaign insets -->/r $work/insets.xml" \
    -e "/<!-- campaign items -->/r $work/items.xml" tools/content/demo/gamedata.xml > "$gamedata"
# The dialog lines go after the prologue's, in the content folder's copy of the dialog file.
sed -i -e "/<\/dialogs>/{
r $work/dialogs.xml
d
}" "$out/data/Dialogs.xml"
echo "</dialogs>" >> "$out/data/Dialogs.xml"
"$maker" --manifest "$work/manifest.csv" --font "$font" --out "$out" --roles tools/content/demo/PlaceholderRoles.csv \
    --marks tools/content/demo/ArtMarks.csv >/dev/null
