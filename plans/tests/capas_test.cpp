// Tests of the layer tables, their override files, the descriptors, the
// legends and the table options: every kind's defaults against the tables
// of codes and colours; an override file renaming two layers and
// recolouring one, read, written, deleted when back at the defaults;
// unknown codes, empty names and colours out of range skipped; newer and
// damaged files not read; a descriptor activated twice defines its layer
// once; a channel full of layers goes on on its current layer; legends
// measured by hand from the font's lengths.
#include "descapa.h"
#include "velkcapa.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "capadxf.h"
#include "capausr.h"
#include "planos.h"
#include "plumytam.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "vfont.h"
#include "velkfile.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

// The tables as the plans' layer design gives them: "group: codigo/msgCapa/colour,... | ...".
const struct {
    int tipo;
    // Written as "group: code/msgCapa/colour,..." with groups joined by " | ". The comparison is
    // of whole strings, so the order of groups and components counts too. Adjacent literals join
    // with nothing between them, so a break may fall inside a number: "375" followed by "/376/7"
    // reads 375/376/7.
    const char *tabla;
} ESPERADAS[] = {
    {0,
     "1435: 1436/1437/1,1438/1439/2,1440/1441/3,1442/1443/4,1444/1445/4 | 1446: 1447/1448/3,1449/1450/2 | "
     "1451: 1451/1452/8 | 1453: 1454/1455/1,1456/1457/4,1458/1459/4,1460/1461/3,1462/1463/2,1464/1465/5 | "
     "2299: 2300/2301/1,2302/2303/4,2304/2305/3"},
    {1,
     "346: 347/348/1,349/350/2,351/352/2,353/354/4,355/356/3 | 357: "
     "358/359/5,360/361/6,362/363/1,364/365/3,366/367/2,368/369/3,631/632/3 | 370: 371/372/7,373/374/7,375"
     "/376/7,377/378/4,379/380/7,876/877/7,878/879/7,381/382/7,880/881/7,1494/1495/7 | 383: 1079/1080/3,38"
     "4/385/3,386/387/7,388/389/3,390/391/7,392/393/9,394/395/9,396/397/9,398/399/9,400/401/9 | 402: "
     "403/404/3,405/406/3,407/408/3,409/410/3 | 411: 412/413/4,414/415/4,428/429/5,430/431/5,662/663/5,882"
     "/883/5,416/417/4,418/419/4,1466/1467/5,1468/1469/5,1470/1471/5,1472/1473/5,420/421/4,422/423/4,1474/"
     "1475/5,1476/1477/5,1478/1479/5,1480/1481/5,424/425/4,426/427/4,1482/1483/5,1484/1485/5,1486/1487/5,1"
     "488/1489/5 | 1776: 1777/1778/4,1779/1780/4,1793/1794/5,1795/1796/5,1797/1798/5,1799/1800/5,1781/1782"
     "/4,1783/1784/4,1801/1802/5,1803/1804/5,1805/1806/5,1807/1808/5,1785/1786/4,1787/1788/4,1809/1810/5,1"
     "811/1812/5,1813/1814/5,1815/1816/5,1789/1790/4,1791/1792/4,1817/1818/5,1819/1820/5,1821/1822/5,1823/"
     "1824/5 | 2339: 2345/2346/7,2344/2347/3,2341/2349/3,526/2350/9,539/2351/9,901/2352/9,2343/2353/9,2355"
     "/2356/9,1944/2357/9 | 432: "
     "433/434/2,435/436/2,437/438/7,2254/2259/12,2255/2260/14,2256/2261/10,2257/2263/13,2266/2267/6"},
    {2,
     "1511: 1512/1513/3,1514/1515/3,1516/1517/3 | 1518: 1519/1520/2,1521/1522/3 | 1523: 1524/1525/3,1526/1"
     "527/5,1528/1529/4,1530/1531/3,1532/1533/3,1534/1535/3,2186/2187/3,2188/2189/3,2190/2191/3,2192/2193/"
     "3,2194/2195/3 | 1536: 1537/1538/3,1539/1540/2,1541/1542/2,1562/1563/5"},
    {3,
     "346: 347/348/1,349/350/2,351/352/2,355/356/3,460/461/8 | 462: "
     "463/464/2,465/466/7,467/468/7,469/470/7,471/472/5,834/835/8 | 475: "
     "476/477/4,478/479/4,480/481/7,482/483/8,1092/1093/8 | 484: 485/486/8,487/488/8 | 2299: "
     "2300/2301/1,2302/2303/4,2304/2305/3"},
    {4,
     "346: 1056/1057/3,347/348/1,349/350/2,351/352/2,353/354/4,355/356/3 | 357: "
     "358/359/5,360/361/6,362/363/1,364/365/3,366/367/2,368/369/3,631/632/3 | 370: "
     "371/372/7,373/374/7,375/376/7,379/380/7,876/877/7,878/879/7,381/382/7,880/881/7,1494/1495/7 | 402: "
     "403/404/3,405/406/3,407/408/3,409/410/3 | 432: 433/434/2,435/436/2,437/438/7 | 489: "
     "490/491/3,492/493/2,1308/1309/2,1058/1059/2 | 2339: 2345/2346/7"},
    {5,
     "449: 450/451/1,452/453/2,454/455/3,456/457/4 | 584: "
     "458/459/5,2306/2307/5,576/577/6,2308/2309/6,578/579/7,580/581/8,582/583/9,2310/2311/10 | 2299: "
     "2300/2301/1,2302/2303/4,2304/2305/3"},
    {6,
     "1435: 1436/1437/1,1438/1439/2,1440/1441/3,1442/1443/4,1444/1445/4 | 1446: 1447/1448/3,1449/1450/2 | "
     "1451: 1451/1452/8 | 1549: 1550/1551/7 | 2299: 2300/2301/1,2302/2303/4,2304/2305/3"},
    {7,
     "1435: 1436/1437/1,1442/1443/4,1444/1445/4 | 1451: 1451/1452/8"},
    {10,
     "449: 1735/1736/1,1737/1738/2 | 467: 467/1739/1"},
    {11,
     "449: 1741/1742/1,1743/1744/2 | 467: 467/1745/1 | 484: 485/486/8,487/488/8"},
    {12,
     "2053: 2044/2045/1,2046/2047/2,2048/2049/3,2050/2051/4 | 484: 485/486/8,487/488/8"},
    {13,
     "449: 1890/1891/1,1892/1893/2 | 467: 467/1894/1 | 484: 485/486/8,487/488/8"},
    {14,
     "449: 2001/2002/1,2003/2004/2 | 467: 467/2006/1,2019/2020/1 | 484: 485/486/8,487/488/8"},
    {15,
     "449: 1911/1912/1,1913/1914/2,1917/1918/3,1933/1934/4,1935/1936/5,1938/1939/5 | 467: "
     "1915/1916/1,1940/1941/2,1942/1943/3,1944/1945/4 | 484: 485/486/8,487/488/8"},
    {17,
     "318: 349/350/1,351/352/1,2031/2032/2,1975/2033/1,1451/1452/1,2023/2024/2 | 186: "
     "2025/2026/1,2027/2028/3,2029/2030/4 | 484: 485/486/8,487/488/8"},
    {18,
     "2159: 2143/2160/1,2144/2161/1,2145/2162/2,2146/2163/3,2147/2164/4,2141/2165/2,604/1511/3,2140/2166/4"},
    {19,
     "2120: 2168/2169/1,2170/2171/1,347/2172/1,1451/1511/3,2173/2174/2,2122/2175/2,1446/2176/3,2123/2177/3"
     ",2127/1660/3,2124/2178/3,2125/2179/3,2180/2181/4"},
    {20,
     "2207: 2322/2323/4,2268/2269/3,2270/2271/2,2272/2273/9,2274/2275/1,2276/2277/13"},
    {21,
     "2237: 2044/2045/1,2046/2047/2,2048/2049/3,1543/1544/4"},
    {22,
     "346: 347/348/1,349/350/2,351/352/2,353/354/4,355/356/3 | 357: "
     "358/359/5,360/361/6,362/363/1,364/365/3,366/367/2,368/369/3,631/632/3 | 370: 371/372/7,373/374/7,375"
     "/376/7,377/378/4,379/380/7,876/877/7,878/879/7,381/382/7,880/881/7,1494/1495/7 | 383: 1079/1080/3,38"
     "4/385/3,386/387/7,388/389/3,390/391/7,392/393/9,394/395/9,396/397/9,398/399/9,400/401/9 | 402: "
     "403/404/3,405/406/3,407/408/3,409/410/3 | 411: 412/413/4,414/415/4,428/429/5,430/431/5,662/663/5,882"
     "/883/5,416/417/4,418/419/4,1466/1467/5,1468/1469/5,1470/1471/5,1472/1473/5,420/421/4,422/423/4,1474/"
     "1475/5,1476/1477/5,1478/1479/5,1480/1481/5,424/425/4,426/427/4,1482/1483/5,1484/1485/5,1486/1487/5,1"
     "488/1489/5 | 1776: 1777/1778/4,1779/1780/4,1793/1794/5,1795/1796/5,1797/1798/5,1799/1800/5,1781/1782"
     "/4,1783/1784/4,1801/1802/5,1803/1804/5,1805/1806/5,1807/1808/5,1785/1786/4,1787/1788/4,1809/1810/5,1"
     "811/1812/5,1813/1814/5,1815/1816/5,1789/1790/4,1791/1792/4,1817/1818/5,1819/1820/5,1821/1822/5,1823/"
     "1824/5 | 2339: 2345/2346/7,2344/2347/3,2341/2349/3,526/2350/9,539/2351/9,901/2352/9,2343/2353/9,2355"
     "/2356/9,1944/2357/9 | 432: "
     "433/434/2,435/436/2,437/438/7,2254/2259/12,2255/2260/14,2256/2261/10,2257/2263/13,2266/2267/6"},
    {32767,
     "795: 796/797/1,798/799/2 | 1543: 1543/1544/1"},
};

// Turns a table into the notation of ESPERADAS, so that one string comparison covers groups,
// components, order and colours. A group named msg1451 holding code 1451, layer message 1452 and
// colour 8 gives "1451: 1451/1452/8". The names are checked on the way, with EXPECT because ASSERT
// needs a function that returns void.
std::string describe(const capas_t &c)
{
    std::string s;
    for (uint16_t i = 0; i < c.numGrupos; i++) {
        const grupoCapas_t &g = c.grupos[i];
        if (i > 0) s += " | ";
        // Dropping the first three characters leaves the number. substr throws on a shorter name,
        // so an empty group name would end the test with an exception instead of a plain mismatch.
        s += std::string(g.nomGrupo).substr(3) + ": ";   // "msg<n>"
        for (uint16_t j = 0; j < g.numComponentes; j++) {
            const componenteCapa_t &k = g.componentes[j];
            if (j > 0) s += ",";
            s += std::to_string(k.codigo) + "/" + std::to_string(k.msgCapa) + "/" + std::to_string(k.color);
            EXPECT_EQ(std::string(k.nomComponente), "msg" + std::to_string(k.codigo));
            EXPECT_EQ(std::string(k.nomCapa), "msg" + std::to_string(k.msgCapa));
            // A default table has nothing modified, so the current colour must equal the default
            // that later decides what counts as a change.
            EXPECT_EQ(k.colorDefecto, k.color);
        }
    }
    return s;
}

// Expects bare line feeds: text that already has CR LF would come out with the CR doubled.
std::string crlf(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// Fixture for the tests here: the base class provides the message catalogue and the temporary
// unit, and this one adds the plans folder, simple fonts and the selected catalogue.
class Capas : public PruebaCatalogo {
protected:
    Capas() : PruebaCatalogo(2400) {}
    // The base goes first, since the steps after it work inside its unit. The folder must exist
    // before a test writes an override file or a plot file into it.
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        escribe_fuentes_simples(unidad);
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
    }
    // Undone in reverse: the catalogue selection is dropped while the base's set-up still stands.
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaCatalogo::TearDown();
    }
    // The real path of what the tested code calls /usr/VELK/PLANOS/f, so that a test can write and
    // read the bytes without going through that code.
    std::filesystem::path cap(const std::string &f) const { return unidad.en("usr/VELK/PLANOS/" + f); }
    // Points into c itself, so assigning through the result edits the table, and the pointer is
    // good only until c is released. It is nullptr for a code the table lacks; callers use the
    // result unchecked, so they must pass codes of that kind's table.
    componenteCapa_t *componente(capas_t &c, int16_t codigo)
    {
        uint16_t g = 0, k = 0;
        return capa_busca_componente(codigo, &c, &g, &k) ? &c.grupos[g].componentes[k] : nullptr;
    }
};

// Checks the defaults of each listed kind in full, then titles and file names, then kinds that
// have no table.
TEST_F(Capas, TablasPorDefectoDeCadaTipo)
{
    for (const auto &e : ESPERADAS) {
        SCOPED_TRACE(e.tipo);
        capas_t c;
        capa_capas_por_defecto(int16_t(e.tipo), &c);
        EXPECT_EQ(describe(c), e.tabla);
        capa_libera_capas(&c);
        // The release also clears the pointers, so a released record does not keep addresses of
        // freed memory.
        EXPECT_EQ(c.grupos, nullptr);
        EXPECT_EQ(c.descripcion, nullptr);
    }
    const struct {
        // titulo is the message number of the description, with 0 standing for an empty
        // description.
        int tipo, titulo;
        const char *fichero;
    } titulos[] = {{0, 129, "DESPILAR.CAP"},  {1, 130, "PLANTA.CAP"},   {7, 857, "CARGCIM.CAP"},
                   {16, 0, "TESTS.CAP"},      {21, 2237, "INSTLONG.CAP"}, {22, 2316, "CARGESP.CAP"},
                   {CAPAS_COMUNES, 794, "COMUN.CAP"}};
    for (const auto &t : titulos) {
        SCOPED_TRACE(t.tipo);
        capas_t c;
        capa_capas_por_defecto(int16_t(t.tipo), &c);
        EXPECT_EQ(std::string(c.descripcion), t.titulo == 0 ? "" : "msg" + std::to_string(t.titulo));
        EXPECT_EQ(std::string(capa_nombre_fichero(int16_t(t.tipo))), "/usr/VELK/PLANOS/" + std::string(t.fichero));
        // Kind 16 has a file name but no groups: an empty table that is still a known kind, unlike
        // those tried below, which are reported.
        if (t.tipo == 16) {
            EXPECT_EQ(c.numGrupos, 0);
        }
        capa_libera_capas(&c);
    }
    // kinds without a table: said, and an empty table that may be freed
    for (int tipo : {8, 9, 23, -1}) {
        capas_t c;
        std::vector<std::string> cajas = prueba_informes([&] {
            capa_capas_por_defecto(int16_t(tipo), &c);
            EXPECT_EQ(capa_nombre_fichero(int16_t(tipo)), nullptr);
        });
        // Two calls were made with an unknown kind, the defaults and the file name, and two
        // reports are expected.
        EXPECT_EQ(cajas.size(), 2u);
        EXPECT_EQ(c.numGrupos, 0);
        ASSERT_NE(c.descripcion, nullptr);
        capa_libera_capas(&c);
    }
}

// The exact bytes expected for PLANTA.CAP: the version with the plan's title, then a count of
// names and its pairs, then a count of colours and its pairs. A pair is two lines, "code;" with a
// label and then the new value. Only changes are listed, so 349 has no colour entry and 358 no
// name entry.
const std::string DOS_NOMBRES_UN_COLOR = crlf("0;\tVersion\nmsg130\n"
                                              "2;\tNombres de capas definidas por el usuario\n"
                                              "349;\tmsg349\nPILARES\n"
                                              "1494;\tmsg1494\nCasetones nuevos\n"
                                              "1;\tColores definidos por el usuario\n"
                                              "358;\tmsg358\n12\n");

// Follows one override file through its life, each step resting on the one before: changes saved,
// read back, kept apart from another plan, copied, and undone until the file is deleted.
TEST_F(Capas, FicheroDeCambiosSeLeeSeGrabaYSeBorraEnLosValoresPorDefecto)
{
    capas_t c;
    capa_lee_capas_usuario(PLANO_PLANTA, &c);
    // Changed before 349 on purpose of order: the expected file still lists 349 first, because
    // entries follow the table and not the sequence of edits.
    capa_cambia_nombre_capa(componente(c, 1494), "Casetones nuevos");
    capa_cambia_nombre_capa(componente(c, 349), "PILARES");
    componente(c, 358)->color = 12;
    capa_cambia_nombre_capa(componente(c, 351), "msg352");   // set back by hand: not a change
    ASSERT_TRUE(capa_graba_capas_usuario(PLANO_PLANTA, &c));
    // Released before reading again, so that what is checked next can only have come from the
    // file.
    capa_libera_capas(&c);
    EXPECT_EQ(UnidadPrueba::lee(cap("PLANTA.CAP")), DOS_NOMBRES_UN_COLOR);

    capa_lee_capas_usuario(PLANO_PLANTA, &c);
    int32_t color = 0;
    EXPECT_STREQ(capa_datos_componente(349, &c, &color), "PILARES");
    // The table gives 349/350/2, so the rename must leave colour 2 alone; below, 358 is the
    // opposite case, with its default name msg359 and colour 12 in place of 5.
    EXPECT_EQ(color, 2);
    EXPECT_STREQ(capa_datos_componente(358, &c, &color), "msg359");
    EXPECT_EQ(color, 12);
    EXPECT_TRUE(capa_color_modificado(componente(c, 358)));
    EXPECT_TRUE(capa_nombre_modificado(componente(c, 1494)));
    EXPECT_FALSE(capa_nombre_modificado(componente(c, 358)));
    // the loads plan shares the codes and keeps its own file
    capas_t cargas;
    // Kind 22 also has 349/350/2, but its file is CARGESP.CAP, so the rename stored in PLANTA.CAP
    // must not show here.
    capa_lee_capas_usuario(22, &cargas);
    EXPECT_STREQ(capa_datos_componente(349, &cargas, &color), "msg350");
    capa_libera_capas(&cargas);
    // a copy writes the same file
    capas_t copia = {};
    capa_copia_capas(&copia, &c);
    // The text holds only differences from the defaults, so getting the same text shows that the
    // copy took both the changed values and the defaults. The caller frees it with mem_free.
    char *t = capa_texto_capas(&copia);
    EXPECT_EQ(std::string(t), DOS_NOMBRES_UN_COLOR);
    mem_free(t);
    capa_libera_capas(&copia);
    // back at the defaults: the file goes
    capa_cambia_nombre_capa(componente(c, 349), "msg350");
    capa_cambia_nombre_capa(componente(c, 1494), "msg1495");
    componente(c, 358)->color = componente(c, 358)->colorDefecto;
    // With no differences left, saving still succeeds, and it removes the old file; otherwise the
    // earlier changes would come back at the next reading.
    ASSERT_TRUE(capa_graba_capas_usuario(PLANO_PLANTA, &c));
    EXPECT_FALSE(std::filesystem::exists(cap("PLANTA.CAP")));
    capa_libera_capas(&c);
}

// Codes not in the table, empty names and colours out of 1..250 are
// skipped with their pairs; the rest applies.
TEST_F(Capas, CambiosQueNoSeAplicanSeSaltan)
{
    // The counts include the pairs to be skipped: of 3 names only 492 applies, and of 4 colours
    // only 490, whose 250 is the top of the range. A skipped pair must still use up both its
    // lines, or the following ones would be read out of step. The labels are free text, and plain
    // line feeds are accepted as well as CR LF.
    UnidadPrueba::escribe(cap("REPLANT.CAP"), "0;\tVersion\ncualquier cosa\n"
                                              "3;\tNombres\n"
                                              "9999;\tdesconocido\nNADA\n"
                                              "490;\tlineas\n\n"
                                              "492;\tcotas\nCOTAS\n"
                                              "4;\tColores\n"
                                              "9999;\tdesconocido\n5\n"
                                              "1308;\tburbujas\n0\n"
                                              "1058;\tcotas\n300\n"
                                              "490;\tlineas\n250\n");
    capas_t c;
    std::vector<std::string> cajas = prueba_informes([&] { capa_lee_capas_usuario(PLANO_REPLANTEO, &c); });
    // Skipping is silent, unlike the refusal of a whole file in the next test.
    EXPECT_TRUE(cajas.empty());
    int32_t color = 0;
    // Name and colour are judged separately: the empty name of 490 is ignored and its default
    // stays, while its colour is taken.
    EXPECT_STREQ(capa_datos_componente(490, &c, &color), "msg491");
    EXPECT_EQ(color, 250);
    EXPECT_STREQ(capa_datos_componente(492, &c, &color), "COTAS");
    EXPECT_STREQ(capa_datos_componente(1308, &c, &color), "msg1309");
    EXPECT_EQ(color, 2);
    capa_datos_componente(1058, &c, &color);
    EXPECT_EQ(color, 2);
    capa_libera_capas(&c);
}

TEST_F(Capas, FicherosQueNoSeLeenDejanLosValoresPorDefecto)
{
    // A well-formed remainder with a rename and no colours, so that in the version cases the
    // version number is the only reason for refusal.
    const std::string cola = "1;\tNombres\n349;\tp\nPILARES\n0;\tColores\n";
    const struct {
        const char *que;
        std::string texto;
    } casos[] = {
        {"versión 1", "1;\tVersion\nx\n" + cola},
        {"versión negativa", "-1;\tVersion\nx\n" + cola},
        {"más pares de los que caben", "0;\tVersion\nx\n3;\tNombres\n349;\tp\nPILARES\n"},
        {"recuento que no es número", "0;\tVersion\nx\nmuchos\n"},
        {"color que no es número", "0;\tVersion\nx\n1;\tN\n349;\tp\nPILARES\n1;\tC\n349;\tp\nrojo\n"},
        {"sin colores", "0;\tVersion\nx\n1;\tN\n349;\tp\nPILARES\n"},
        {"vacío", ""},
    };
    // Each file is refused as a whole, with one report that names it, and is left on disk as it
    // was.
    for (const auto &k : casos) {
        SCOPED_TRACE(k.que);
        UnidadPrueba::escribe(cap("PLANTA.CAP"), k.texto);
        capas_t c;
        std::vector<std::string> cajas = prueba_informes([&] { capa_lee_capas_usuario(PLANO_PLANTA, &c); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("PLANTA.CAP"), std::string::npos);
        int32_t color = 0;
        // The case with the colour "rojo" fails after a valid rename of 349, so this also shows
        // that changes are not left half applied when a later line is bad.
        EXPECT_STREQ(capa_datos_componente(349, &c, &color), "msg350");   // nothing applied
        capa_libera_capas(&c);
        EXPECT_EQ(UnidadPrueba::lee(cap("PLANTA.CAP")), k.texto);
    }
    // The refusal names the count's own line, also when it is the last line and has no line end.
    for (const char *texto : {"0;\tVersion\nx\n3;\tNombres\n", "0;\tVersion\nx\n3"}) {
        UnidadPrueba::escribe(cap("PLANTA.CAP"), texto);
        capas_t c;
        std::vector<std::string> cajas = prueba_informes([&] { capa_lee_capas_usuario(PLANO_PLANTA, &c); });
        ASSERT_EQ(cajas.size(), 1u);
        // Matching from "nea" leaves out the accented letter of "línea", so the check does not
        // depend on how that letter is encoded.
        EXPECT_NE(cajas[0].find("nea 3:"), std::string::npos) << cajas[0];
        capa_libera_capas(&c);
    }
}

TEST_F(Capas, ElEscritorRechazaLoQueNoSeLeeria)
{
    capas_t c;
    capa_capas_por_defecto(PLANO_PLANTA, &c);
    // A line break in a name would spread the value over two lines and put the reader out of step
    // for the rest of the file.
    capa_cambia_nombre_capa(componente(c, 349), "dos\nlineas");
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(capa_graba_capas_usuario(PLANO_PLANTA, &c)); });
    EXPECT_EQ(cajas.size(), 1u);
    // The name is made valid again so that the second refusal can only be due to the colour, 251,
    // one above the highest the reader accepts.
    capa_cambia_nombre_capa(componente(c, 349), "bien");
    componente(c, 358)->color = 251;
    cajas = prueba_informes([&] { EXPECT_FALSE(capa_graba_capas_usuario(PLANO_PLANTA, &c)); });
    EXPECT_EQ(cajas.size(), 1u);
    // Neither refusal may leave a file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(cap("PLANTA.CAP")));
    capa_libera_capas(&c);
}

// Used as the replacement hook: _exit ends the process at once, without destructors, exit handlers
// or flushing of stdio buffers, much as a crash would. Status 3 tells this stop from another kind
// of end.
void para(const char *, const char *) { _exit(3); }

// Simulates a stop in the middle of saving. EXPECT_EXIT runs its block in a child process, so the
// hook and the exit do not touch this one, while the files on disk are shared and can be examined
// afterwards.
TEST_F(Capas, ParadaAntesDelRenombradoDejaElFicheroViejo)
{
    UnidadPrueba::escribe(cap("PLANTA.CAP"), DOS_NOMBRES_UN_COLOR);
    capas_t c;
    capa_lee_capas_usuario(PLANO_PLANTA, &c);
    // Makes the new content differ from the old; without a change, the final comparison could not
    // tell a replaced file from an untouched one.
    componente(c, 349)->color = 40;
    EXPECT_EXIT(
        {
            fich_pon_gancho_sustitucion(para);
            capa_graba_capas_usuario(PLANO_PLANTA, &c);
        },
        ::testing::ExitedWithCode(3), "");
    // If the hook had not been called, the child would not have exited with 3 and the check above
    // would fail, so an unchanged file here does mean that the save was cut short.
    EXPECT_EQ(UnidadPrueba::lee(cap("PLANTA.CAP")), DOS_NOMBRES_UN_COLOR);
    capa_libera_capas(&c);
}

/* ---------------------------------------------------------------- descriptors */

TEST_F(Capas, UnDescriptorActivadoDosVecesDefineSuCapaUnaVez)
{
    // Layers are numbered in the order of first activation: lineas gets 1, cotas 2, lineas again
    // stays on 1, and mismo gets 3 although its name equals that of cotas.
    capas_t c;
    capa_lee_capas_usuario(PLANO_REPLANTEO, &c);
    opcCapa_t lineas, cotas, mismo, sin;
    dcpcapa_inicializa(&lineas, 490, &c);
    dcpcapa_inicializa(&cotas, 492, &c);
    dcpcapa_inicializa(&mismo, 492, &c);
    capa_libera_capas(&c);   // the descriptors keep their own names
    dcpcapa_inicializa(&sin, 1, NULL);
    EXPECT_STREQ(sin.nombre, "0");
    EXPECT_EQ(sin.color, 1);
    // Pen and line type must be set before the first activation, which writes the layer's
    // definition; a later change is reported and ignored, as checked further down.
    dcpcapa_pon_pluma(&cotas, 3);
    dcpcapa_pon_tipo_linea(&cotas, 2);
    const std::string ruta = "/usr/VELK/PLANOS/CAPAS.FPL";
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    ASSERT_NE(s, nullptr);
    dcpcapa_activa_capa_canal(s, &lineas);
    vplan_linea(s, 0, 0, 1, 0);
    dcpcapa_activa_capa_canal(s, &cotas);
    vplan_linea(s, 0, 0, 0, 1);
    dcpcapa_activa_capa_canal(s, &lineas);
    vplan_linea(s, 0, 0, 1, 1);
    dcpcapa_activa_capa_canal(s, &mismo);   // same name: a layer of its own
    vplan_cierra_salida(s);
    // The descriptors keep their layer numbers after the output is closed. They have to be reset
    // before use on another one, or they would refer to layers defined in this file.
    EXPECT_EQ(dcpcapa_capa(&lineas), 1);
    EXPECT_EQ(dcpcapa_capa(&cotas), 2);
    EXPECT_EQ(dcpcapa_capa(&mismo), 3);
    std::vector<std::string> cajas = prueba_informes([&] { dcpcapa_pon_pluma(&cotas, 4); });
    EXPECT_EQ(cajas.size(), 1u);   // defined: the pen stays
    EXPECT_EQ(cotas.pluma, 3);
    const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
    EXPECT_EQ(f.capas, (std::map<int, std::string>{{1, "msg491"}, {2, "msg493"}, {3, "msg493"}}));
    EXPECT_EQ(f.pluma_capa.at(2), 3);
    // The first and third lines: activating lineas again went back to layer 1 instead of defining
    // a new one.
    EXPECT_EQ(f.lineas_de(1), 2);
    EXPECT_EQ(f.lineas_de(2), 1);
    dcpcapa_reinicia(&lineas);
    EXPECT_EQ(lineas.capa, VPLAN_NOCAMBIAR);
    for (opcCapa_t *d : {&lineas, &cotas, &mismo, &sin}) dcpcapa_libera(d);
    EXPECT_EQ(lineas.nombre, nullptr);
}

// 253 layers fill a plot file; the next descriptors stay undefined and
// draw on the current layer, said once for the channel.
TEST_F(Capas, UnPlanoSinCapasLibresSigueEnLaCapaActual)
{
    const std::string ruta = "/usr/VELK/PLANOS/LLENO.FPL";
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    ASSERT_NE(s, nullptr);
    // Three more than the 253 layers that fit, so the failure happens several times and the single
    // report can be told from one report a descriptor.
    std::vector<opcCapa_t> d(256);
    // Without a table all of them carry the same name, and each still takes a layer of its own, so
    // no distinct names are needed to fill the file.
    for (opcCapa_t &o : d) dcpcapa_inicializa(&o, 0, NULL);
    std::vector<std::string> cajas = prueba_informes([&] {
        for (opcCapa_t &o : d) {
            dcpcapa_activa_capa_canal(s, &o);
            vplan_linea(s, 0, 0, 1, 1);
        }
    });
    vplan_cierra_salida(s);
    EXPECT_EQ(cajas.size(), 1u);
    // Layers count from 1 and the vector from 0: d[252] is the 253rd descriptor and gets the last
    // layer, and d[253] is the first to find none.
    EXPECT_EQ(d[252].capa, 253);
    EXPECT_EQ(d[253].capa, VPLAN_NOCAMBIAR);
    EXPECT_EQ(d[255].capa, VPLAN_NOCAMBIAR);
    const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
    EXPECT_TRUE(f.completo);
    EXPECT_EQ(f.capas.size(), 253u);
    EXPECT_EQ(f.capas.rbegin()->first, 253);
    EXPECT_EQ(f.lineas_de(253), 4);   // its own and the three that found no layer
    for (opcCapa_t &o : d) dcpcapa_libera(&o);
}

// Checks the function tables through which lower levels reach the layer code: both are emptied
// first, so that what is found in them was put there by the registration, and emptied again at the
// end.
TEST_F(Capas, LosServiciosDeCapasLlenanLasRanurasDeLosNivelesInferiores)
{
    *fnccapausr_tabla() = {};
    *fnccapa_tabla() = {};
    capa_registra_servicios();
    fncCapasUsuario_t *u = fnccapausr_tabla();
    // ASSERT, since the next line calls through this pointer.
    ASSERT_NE(u->lee_capas_usuario, nullptr);
    // Here the table comes back as a pointer, to be given back through libera_capas, whereas
    // capa_lee_capas_usuario fills a record of the caller's.
    capas_t *t = u->lee_capas_usuario(PLANO_VIGAS);
    opcCapa_t o;
    u->opcapa_inicia(&o, 1524, t);
    // Released before o is used: the descriptor has its own copy of the name and the colour, which
    // the checks below read. The table lists this component as 1524/1525/3.
    u->libera_capas(t);
    EXPECT_STREQ(o.nombre, "msg1525");
    EXPECT_EQ(o.color, 3);
    const std::string ruta = "/usr/VELK/PLANOS/RANURA.FPL";
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    dcpcapa_activa_capa(s, &o);   // through the slot
    vplan_cierra_salida(s);
    EXPECT_EQ(prueba_lee_fpl(ruta.c_str()).capas.at(1), "msg1525");
    dcpcapa_libera(&o);
    *fnccapausr_tabla() = {};
    *fnccapa_tabla() = {};
}

/* ---------------------------------------------------------------- legends and table options */

TEST_F(Capas, LeyendaDeTresLineasMedidaAMano)
{
    // The expected sizes are built from the text height h and the width w = 0.8 h. A line takes
    // 1.2 h, the separator included, so three lines give 3.6 h, and with 0.5 h of margin the
    // legend is 4.1 h high.
    double h = 0;
    const BYTE pluma = plumytam_altura_texto(50, 2, &h);
    const double w = 0.8 * h;
    // The hex escape ends at the n because n is not a hex digit; a letter from a to f there would
    // be taken into the escape. The middle entry is a marker, drawn as a rule across the legend
    // and not as text.
    const char *textos[] = {"Hormig\xA2n HA-25", "@SEPARADOR@", "Acero B 500 S en barras"};
    double l0 = 0, l2 = 0;
    vfont_longitud_texto(textos[0], h, w, 0, &l0);
    vfont_longitud_texto(textos[2], h, w, 0, &l2);
    // The expected width uses the length of the third text, which holds only if that is the
    // longest.
    ASSERT_GT(l2, l0);
    int32_t n = 3;
    // Array and strings come from the heap because the call below takes them over: it frees them,
    // sets the pointer to NULL and the count to 0.
    char **lineas = static_cast<char **>(mem_calloc(3, sizeof(char *)));
    for (int i = 0; i < 3; i++) lineas[i] = cad_duplica(textos[i]);
    double W = 0, H = 0;
    ASSERT_TRUE(leyenda_dibuja_y_libera(&lineas, &n, NULL, 2, "/usr/VELK/PLANOS/LEYENDA.FPL", &W, &H));
    EXPECT_EQ(lineas, nullptr);
    EXPECT_EQ(n, 0);
    // The longest text plus a margin of one character width w on each side.
    EXPECT_NEAR(W, 2 * w + l2, 1e-12);
    EXPECT_NEAR(H, 3.6 * h + 0.5 * h, 1e-12);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/LEYENDA.FPL");
    EXPECT_TRUE(f.completo);
    EXPECT_EQ(f.capas, (std::map<int, std::string>{{1, "msg1544"}}));
    EXPECT_EQ(f.pluma_capa.at(1), pluma);
    ASSERT_EQ(f.textos.size(), 2u);
    EXPECT_EQ(f.textos[0].texto, textos[0]);
    EXPECT_NEAR(f.textos[0].x, w, 1e-4);
    EXPECT_NEAR(f.textos[0].y, 4.1 * h - 0.75 * h, 1e-4);
    EXPECT_NEAR(f.textos[1].y, 4.1 * h - 3.15 * h, 1e-4);
    // the frame's four sides and the separator across at line 1
    EXPECT_EQ(f.lineas_de(1), 5);
    bool separador = false;
    for (const auto &l : f.lineas)
        if (std::abs(l[1] - (4.1 * h - 1.95 * h)) < 1e-4 && std::abs(l[3] - l[1]) < 1e-9 && std::abs(l[2] - W) < 1e-4)
            separador = true;
    EXPECT_TRUE(separador);
    // an empty legend: 2w by h/2
    char **nada = nullptr;
    // With no lines only the margins remain: 2 w = 1.6 h wide and 0.5 h high. A NULL array with a
    // zero count is valid input.
    int32_t cero = 0;
    ASSERT_TRUE(leyenda_dibuja_y_libera(&nada, &cero, NULL, 2, "/usr/VELK/PLANOS/VACIA.FPL", &W, &H));
    EXPECT_NEAR(W, 1.6 * h, 1e-12);
    EXPECT_NEAR(H, 0.5 * h, 1e-12);
}

TEST_F(Capas, OpcionesDeTablas)
{
    opcTabla_t *t = tabla_crea_opciones();
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->alto1, 0);
    EXPECT_DOUBLE_EQ(t->ancho1, 0.8 * t->alto1);
    EXPECT_DOUBLE_EQ(t->ancho2, 0.8 * t->alto2);
    EXPECT_EQ(t->sepX, 0.001);
    EXPECT_EQ(t->sepY, 0.001);
    EXPECT_EQ(t->pesoEspecifico, 7.85);
    EXPECT_STREQ(t->opcCapa.nombre, "msg1544");
    // The descriptor starts with no layer, so its first activation on an output defines one there.
    EXPECT_EQ(t->opcCapa.capa, VPLAN_NOCAMBIAR);
    tabla_libera_opciones(t);
}

}   // namespace
