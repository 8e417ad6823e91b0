"""Twenty tops. Each reaches below the waistband of every pair of trousers."""

from kit import motifs
from kit.draw import both_sides, flat, line, place, solid, text, tiles
from kit.fabrics import dots, gingham, sprinkled, stripes
from kit.ornaments import strawberry
from kit.palette import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE,
                         YELLOW, darker, lighter)
from kit.paths import oval, rounded, symmetric
from kit.tailoring import band, bodice, buttons, cloth, darts, draped_skirt, frill, hem_points, puff_sleeve

from .trimmings import (CHERRIES, CORAL, DENIM, LILAC, LINEN, MINT, NAVY, NIGHT, belt, creases, plain_heart, plain_star,
                        round_collar, sash, shirt_collar, sleeves, stitches)

HEM = -372


def _ribbed(d, colour):
    return cloth(d, colour, pattern=stripes(darker(colour, 0.18), 1, 4, 90), depth=2)


def _neck_rib(colour):
    return cloth(symmetric("M0-506Q14-507 18-522L24-518Q18-500 0-500"), colour, depth=0)


def _open_front(colour, hem, gap, inside="", pattern=None):
    """The two halves of a jacket, `gap` to either side of the middle."""
    side = "C44-440 36-420 36-402" + (f"Q40-384 {46 + (hem + 372) * 0.33:.1f} {hem}" if hem > -390 else "")
    half = f"M19-521Q36-513 49-507Q43-486 44-464{side}Q24 {hem + 8} {gap} {hem + 4}V-462Q{gap + 4}-496 19-521Z"
    return both_sides(cloth(half, colour, inside, pattern, 4))


def peplum_blouse():
    hearts = sprinkled(plain_heart(), 7, 24)
    return (draped_skirt(PINK, -358, 60, ripple=3, dip=7, pattern=hearts) + both_sides(puff_sleeve(PINK, LINEN, hearts))
            + cloth(bodice("crew"), PINK, darts(PINK), hearts) + round_collar() + sash(LINEN, height=8)
            + place(motifs.bow(YELLOW), 0, -394, 0.28))


def rainbow_tee():
    arcs = "".join(line(f"M{-r}-436A{r} {r} 0 0 1 {r}-436", colour, 4.5)
                   for r, colour in ((25, RED), (21, ORANGE), (17, YELLOW), (13, GREEN), (9, VIOLET)))
    cloud = solid("M6-428C2-436 10-441 14-438 17-446 28-443 28-437 35-436 34-428 29-428Z", WHITE, 1, edge=BLUE)
    return (sleeves(SKY, 0.27, YELLOW) + cloth(bodice("crew", hem=HEM), SKY, arcs + both_sides(cloud))
            + _neck_rib(YELLOW))


def ruffled_vest():
    ruffles = "".join(frill(hem_points(y, width, 6, 6), colour, 26, 8) for y, width, colour in (
        (-396, 44, ORANGE), (-418, 42, "#ffa53e"), (-440, 43, "#ffc13e"), (-462, 43, YELLOW), (-484, 37, "#ffe98a")))
    return (cloth(bodice("square", "sleeveless", HEM), YELLOW) + ruffles
            + both_sides(place(motifs.flower(LINEN, ORANGE), 29, -488, 0.17)))


def hoodie():
    hood = both_sides(cloth("M0-492Q14-506 15-532C34-540 50-522 44-508Q28-490 0-492Z", lighter(VIOLET, 0.3), depth=3))
    pocket = cloth(symmetric("M0-412L18-412Q20-396 31-390L29-376L0-374"), lighter(VIOLET, 0.3), depth=2)
    cords = both_sides(line("M8-494Q11-478 9-464", WHITE, 1.8) + solid(oval(9, -462, 2.4), YELLOW, 0.8))
    return (sleeves(VIOLET, 0.96, LILAC, ease=3.5, swell=3) + cloth(bodice("crew", hem=-364, flare=50), VIOLET, pocket)
            + _ribbed(band(-366, 11, 4), LILAC) + hood + cords + place(motifs.star(), 0, -438, 0.28))


def breton_shirt():
    anchor = line("M0-14V14M-7-7H7M-13 3Q-11 14 0 15 11 14 13 3" + oval(0, -18, 3.5), RED, 3.2)
    badge = flat(oval(0, -448, 22), LINEN) + place(anchor, 0, -446, 0.9)
    return (sleeves(LINEN, 0.72, RED, stripes(NAVY, 4, 11, -22))
            + cloth(bodice("boat", hem=HEM), LINEN, badge, stripes(NAVY, 4, 11)))


def denim_jacket():
    pocket = cloth("M19-468H37V-452L28-447 19-452Z", DENIM, stitches("M20-462H36", YELLOW), depth=0)
    seams = stitches("M14-480H44M15-460V-392M28-444 26-394", YELLOW) + pocket + buttons(-456, -404, 4, GOLD, 13, 1.8)
    collar = both_sides(cloth("M17-525L31-517L32-494L21-499L12-484Q11-506 17-525Z", lighter(DENIM, 0.2), depth=2))
    return (cloth(bodice("scoop", hem=HEM), LINEN, pattern=stripes(ROSE, 4, 9))
            + sleeves(DENIM, 0.8, lighter(DENIM, 0.5), ease=3) + _open_front(DENIM, -386, 9, seams) + collar)


def embroidered_blouse():
    flowers = "".join(place(motifs.flower(colour), x, y, 0.11)
                      for (x, y), colour in zip(hem_points(-478, 44, 6, 10), (RED, TEAL) * 4))
    gathers = creases("M-24-440-22-404M-8-436V-404M8-436V-404M24-440 22-404", CREAM)
    return (sleeves(CREAM, 0.62, RED, swell=8) + draped_skirt(CREAM, -370, 50, ripple=2, dip=5)
            + cloth(bodice("scoop", "sleeveless"), CREAM, gathers) + sash(RED, height=6)
            + frill([(64, -496), (42, -504), (0, -490), (-42, -504), (-64, -496)], CREAM, 30, 10) + flowers)


def winter_jumper():
    zigzag = "".join(line(f"M-48 {y}" + "l6-6 6 6" * 8, WHITE, 2) for y in (-478, -424))
    knit = zigzag + "".join(place(plain_heart(), x, -454, 0.2) for x in (-26, 0, 26))
    neck = _ribbed(symmetric("M0-524Q10-524 17-531L22-514Q14-505 0-505"), LINEN)
    return (sleeves(RED, 0.96, LINEN, dots(WHITE, 2.5, 14), ease=3.5) + cloth(bodice("crew", hem=HEM), RED, knit)
            + _ribbed(band(-376, 13, 4), LINEN) + neck)


def knotted_shirt():
    plaid = gingham(GREEN)
    knot = (both_sides(cloth("M0-384Q20-388 28-360Q8-362 0-384Z", LINEN, pattern=plaid, depth=2))
            + cloth(oval(0, -384, 6), GREEN, depth=0))
    placket = flat(rounded(-3.5, -504, 7, 120), LINEN) + creases("M0-386-26-404M0-386 26-404", GREEN)
    return (sleeves(LINEN, 0.48, GREEN, plaid) + cloth(bodice("crew", hem=-382, dip=0), LINEN, placket, plaid)
            + buttons(-490, -406, 5, GREEN) + shirt_collar(GREEN) + knot)


def kimono_wrap():
    blossom = sprinkled(motifs.flower(LINEN, PINK), 14, 38, 15)
    wing = "M42-509Q60-506 66-484L96-398Q92-366 66-356Q50-410 42-464Z"
    lapel = line("M-20-519Q-12-492 2-474M20-519Q8-470-28-424", PINK, 6)
    return (both_sides(cloth(wing, ROSE, line("M96-398Q92-366 66-356", PINK, 11), blossom))
            + cloth(bodice("vee", hem=-356), ROSE, lapel, blossom) + sash(VIOLET, -424, 26)
            + line("M-35-410Q0-404 35-410", GOLD, 2.4) + place(motifs.bow(GOLD), 0, -406, 0.2))


def sports_jersey():
    panels = (both_sides(flat("M44-466Q28-420 38-366H60V-466Z", WHITE))
              + line("M-20-519Q-14-496 0-478 14-496 20-519", WHITE, 9))
    return (sleeves(ORANGE, 0.34, WHITE, ease=4, inside=line("M48-508Q66-498 76-446", WHITE, 5))
            + cloth(bodice("vee", hem=-360, flare=50), ORANGE, panels + text("7", 0, -410, 54, WHITE, NAVY, 4)))


def cardigan():
    pocket = _ribbed(rounded(17, -384, 20, 17, 4), lighter(MINT, 0.3))
    cables = line("M27-500" + "q5 7 0 14q-5 7 0 14" * 4 + "M27-500" + "q-5 7 0 14q5 7 0 14" * 4, darker(MINT), 1.2)
    edge = line("M19-521Q7-496 3-462V-350", lighter(MINT, 0.6), 9)
    return (cloth(bodice("crew"), LINEN) + sleeves(MINT, 0.95, lighter(MINT, 0.6), ease=3)
            + _open_front(MINT, -354, 1, cables + edge + pocket) + buttons(-456, -366, 5, ROSE, radius=3)
            + place(motifs.bow(ROSE), 0, -498, 0.2))


def butterfly_poncho():
    shape = symmetric("M0-502Q18-502 24-518Q48-512 60-498C74-470 88-440 94-414Q50-392 0-344")
    chevrons = "".join(line(f"M-100 {y - 70}Q-50 {y - 46} 0 {y}Q50 {y - 46} 100 {y - 70}", colour, 6)
                       for y, colour in ((-354, PINK), (-364, YELLOW), (-374, LINEN)))
    fringe = "".join(f"M{x} {-344 - x * 0.95 + x * x * 0.0021:.1f}v11" for x in range(0, 95, 5))
    return (cloth(bodice(hem=HEM), LINEN) + both_sides(line(fringe, PINK, 2.2)) + cloth(shape, TEAL, chevrons)
            + place(motifs.butterfly(PINK), 0, -452, 0.48))


def strawberry_smock():
    pale = "#ffd9e4"
    berries = sprinkled(strawberry(), 14, 36)
    smock = draped_skirt(pale, -356, 62, top=-462, top_width=43, ripple=3, dip=8, pattern=berries)
    wings = both_sides(frill([(68, -492), (54, -508), (32, -515)], RED, 18, 4))
    return (smock + wings + cloth(bodice("scoop", "sleeveless", -454), RED, pattern=dots(YELLOW, 2.2, 11), depth=3)
            + place(motifs.bow(GREEN), 0, -450, 0.26))


def blazer():
    tie = cloth(symmetric("M0-503L4-503L3-494L7-458L0-449"), RED, pattern=stripes(GOLD, 2, 8, 35), depth=0)
    lapels = both_sides(cloth("M19-522L32-508L27-497L34-492Q20-456 2-432Q6-484 19-522Z", lighter(NAVY, 0.2), depth=0))
    pockets = line("M19-384 38-387", GOLD, 2.5)
    return (cloth(bodice("crew"), LINEN) + tie + shirt_collar() + sleeves(NAVY, 0.95, GOLD, ease=3)
            + _open_front(NAVY, -358, 1, pockets) + lapels + buttons(-422, -400, 2, GOLD, radius=3)
            + place(motifs.crown(), 31, -452, 0.14))


def kitten_sweater():
    fur = "#ffb262"
    ear = solid("M8-464 23-474 24-452Z", fur, 1.2) + flat("M14-463 21-468 21.5-458Z", ROSE)
    features = (flat(oval(10, -447, 2.6, 3.4), INK) + flat(oval(16, -439, 4, 2.5), ROSE)
                + line("M0-442Q1-435 6-438M20-445 30-447M20-441 30-439", INK, 0.9))
    markings = flat(oval(0, -434, 12, 9), CREAM) + line("M0-466V-457M-7-465-6-459M7-465 6-459", ORANGE, 2.6)
    kitten = (both_sides(ear) + solid(oval(0, -446, 25, 20), fur, 1.2, inside=markings) + both_sides(features)
              + flat("M-3-444H3L0-440Z", PINK))
    return (sleeves(LILAC, 0.94, PINK, swell=9) + cloth(bodice("crew", hem=-384, flare=45), LILAC, kitten)
            + _ribbed(band(-386, 12, 5), PINK) + _neck_rib(PINK))


def puffer_waistcoat():
    quilting = "".join(line(f"M0 {y}Q24 {y + 6} 52 {y - 2}", darker(CORAL, 0.3), 1.4)
                       + line(f"M10 {y + 9}Q22 {y + 12} 32 {y + 9}", WHITE, 3, 0.4) for y in range(-490, -370, 22))
    half = "M0-504L20-520L42-512Q38-484 47-464Q50-450 46-444Q49-430 45-422Q49-410 46-400Q53-384 49-368Q24-360 0-364Z"
    fleece = both_sides(cloth("M0-500Q13-512 15-532Q32-536 36-516Q26-498 0-500Z", CREAM, depth=3))
    return (sleeves(LINEN, 0.96, TEAL, stripes(TEAL, 5, 12, -24)) + both_sides(cloth(half, CORAL, quilting)) + fleece
            + line("M0-500V-364", SILVER, 3) + motifs.gold(rounded(-2.5, -494, 5, 11, 2), 0.8))


def sequin_party_top():
    shape = ("M-36-511L-23-517Q-12-490 23-487L24-516L34-512Q33-478 43-464C45-440 34-420 34-400Q40-380 50-360"
             "Q0-354-44-380Q-36-392-34-402C-34-420-45-440-43-464Q-33-478-36-511Z")
    sequins = tiles(flat(oval(2, 2, 2), "#fff3b0") + flat(oval(6.5, 6.5, 2), darker(GOLD, 0.12)), 9, 9, 20)
    shine = "".join(motifs.sparkle(x, y, 7) for x, y in ((18, -456), (-16, -424), (24, -384)))
    return (cloth(shape, GOLD, shine, sequins) + line("M-34-468Q0-430 34-404", PINK, 7)
            + place(motifs.bow(PINK), -34, -502, 0.42, -24))


def biker_jacket():
    lapels = both_sides(cloth("M19-523L35-511L29-499L38-490L12-452Q10-492 19-523Z", lighter(NIGHT, 0.2), depth=2)
                        + flat(oval(31, -490, 1.6) + oval(29, -509, 1.6), SILVER))
    zips = line("M13-450V-398M22-424 33-434", SILVER, 2.2, dash="1 2") + line("M10-400H40", darker(NIGHT), 7)
    tee = cloth(bodice("scoop", hem=HEM), PINK, place(plain_star(YELLOW), 0, -446, 0.22))
    return (tee
            + sleeves(NIGHT, 0.94, lighter(NIGHT, 0.2), ease=3, inside=line("M56-494Q64-470 70-440", WHITE, 2.5, 0.3))
            + _open_front(NIGHT, -398, 11, zips) + lapels)


def bell_sleeved_tunic():
    cherries = sprinkled(CHERRIES, 13, 38, -10)
    pale = "#cdf0ff"
    lacing = line("M-12-496 8-488-4-482M12-496-8-488 4-482M0-478Q-7-466-5-456M0-478Q7-466 6-458", RED, 1.3)
    return (sleeves(pale, 0.86, pattern=cherries, flare=14) + frill(hem_points(-342, 58, 6, 7), LINEN, 10, 12)
            + draped_skirt(pale, -342, 60, ripple=1, dip=7, pattern=cherries)
            + cloth(bodice("vee"), pale, pattern=cherries) + lacing + belt(RED))


TOPS = [
    peplum_blouse(), rainbow_tee(), ruffled_vest(), hoodie(), breton_shirt(), denim_jacket(), embroidered_blouse(),
    winter_jumper(), knotted_shirt(), kimono_wrap(), sports_jersey(), cardigan(), butterfly_poncho(),
    strawberry_smock(), blazer(), kitten_sweater(), puffer_waistcoat(), sequin_party_top(), biker_jacket(),
    bell_sleeved_tunic(),
]
