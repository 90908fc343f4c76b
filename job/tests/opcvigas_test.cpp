// Tests of the beam options: the defaults of codes 1 and 5, their text form
// read back, a version-13 file with its panel lines, the binary form with a
// prestressed family, and a newer file left unread.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "datmater.h"
#include "fichero_prueba.h"
#include "opccalc.h"
#include "prueba_archivo.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkspy.h"
#include <cstring>
#include "velkstr.h"

namespace {

// Returns the file byte for byte. Binary mode matters, since the expected texts spell out their
// CRLF line ends.
std::string fichero(const char *r)
{
    FILE *f = lc_fopen(r, "rb", "prueba", __LINE__);
    std::string s;
    // An int, not a char, so that a byte FF in the file is not taken for EOF.
    int c;
    while ((c = fgetc(f)) != EOF) s.push_back((char)c);
    lc_fclose(f);
    return s;
}

// Start of the code 1 file, compared as a prefix. Two rows are counts that govern what follows: 5
// announces the five width rows, and 64 announces the error list, of which only the first three
// entries are fixed here. The byte A1 is the letter í in the DOS code page.
const char *const CABEZA_1 =
    "14\t; version\r\n"
    "0.000000\t; longitud de refuerzo de estribos a despreciar (metros)\r\n"
    "0.800000\t; longitud minima de refuerzo de estribos (metros)\r\n"
    "2.100000\t; capacidad mecanica de traccion de una celosia (Toneladas)\r\n"
    "1.280000\t; resistencia a cortante de una celosia (Toneladas)\r\n"
    "no_utilizar_celosia_refuerzo_con_estribos\r\n"
    "0.000000\t; longitud de macizado a despreciar (metros)\r\n"
    "0.500000\t; longitud minima de macizado (metros)\r\n"
    "0.130000\t; altura de la bovedilla rebajada (metros)\r\n"
    "0.200000\t; ancho de la bovedilla rebajada (metros)\r\n"
    "5\t; numero de anchos para colocar celosias\r\n"
    "0.250000, 2, 3\t; ancho (metros), numero minimo y numero maximo\r\n"
    "0.300000, 2, 4\t; ancho (metros), numero minimo y numero maximo\r\n"
    "0.350000, 2, 5\t; ancho (metros), numero minimo y numero maximo\r\n"
    "0.400000, 2, 6\t; ancho (metros), numero minimo y numero maximo\r\n"
    "0.450000, 2, 7\t; ancho (metros), numero minimo y numero maximo\r\n"
    "no_simetria_en_armadura_de_estribos\r\n"
    "estribos_de_distinto_diametro_en_una_viga\r\n"
    "no_negativos_simetricos_en_vigas_de_un_solo_tramo\r\n"
    "0.000000\t; porcentaje de diferencia para negativos simetricos\r\n"
    "2.000000, 2.000000, 2.000000\t; recubrimiento geometrico superior, inferior y lateral vigas normales (cent\xa1metros)\r\n"
    "4.000000, 4.000000, 4.000000\t; recubrimiento geometrico superior, inferior y lateral vigas cimentacion (cent\xa1metros)\r\n"
    "disponer_armadura_de_montaje\r\n"
    "1, 5\t; crit. montaje interior y extremo\r\n"
    "0.200000, 0.800000\t; solape portaestribos con negativos y longitud minima portaestribos (metros)\r\n"
    "no_disponer_pata_en_positivos_si_no_se_necesita\r\n"
    "0, 0.250000\t; crit. pata positivos y pata maxima\r\n"
    "0, 0.250000\t; crit. pata negativos y pata maxima\r\n"
    "64\t; Numero de posibles errores de vigas\r\n"
    "3, 2\r\n4, 2\r\n5, 2\r\n";

// Last three rows of the code 1 file, compared as a suffix, so a row added at the end of the
// format breaks the test.
const char *const COLA_1 =
    "0.001000\t; coeficiente reductor de rigidez a torsion de vigas inclinadas\r\n"
    "0.200000\t; longitud barra torsion\r\n"
    "0.010000\t; consideracion armado a torsion en vigas\r\n";

}   // namespace

class Opcvigas : public PruebaArranque {};

TEST_F(Opcvigas, SinFicheroLaNorma5TomaSusValores)
{
    // The NULL says that the caller has no panel options to be filled.
    opcVigas_t *o = opccalc_lee_opcvigas(5, NULL);
    EXPECT_EQ(o->num_anchos_vigas_celosia, 5);
    // One of the values that tell code 5 from code 1, which has 2.0.
    EXPECT_DOUBLE_EQ(o->recubrimiento[0], 1.5);
    EXPECT_FALSE(o->armadura_montaje);
    EXPECT_TRUE(o->pata_positivos_siempre);
    EXPECT_DOUBLE_EQ(o->consideracion_torsion, 0.05);
    EXPECT_EQ(o->crit_numeracion_vigas, 1);
    // Falling back to plain defaults leaves no file behind. It is different when the old archive
    // supplies the prestressed options: then the file is written at once.
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/CONFIG/OPCVIGAS.N05"));
    opccalc_libera_opcvigas(o);
}

TEST_F(Opcvigas, TextoDeLaNorma1YLecturaDeVuelta)
{
    opcVigas_t *o = opccalc_lee_opcvigas(1, NULL);
    opccalc_graba_opcvigas(1, o);
    const std::string t = fichero("/usr/VELK/CONFIG/OPCVIGAS.N01");
    EXPECT_EQ(t.substr(0, strlen(CABEZA_1)), CABEZA_1);
    // Without this guard the unsigned subtraction below would wrap on a short file, and substr
    // would throw instead of the test failing plainly.
    ASSERT_GT(t.size(), strlen(COLA_1));
    EXPECT_EQ(t.substr(t.size() - strlen(COLA_1)), COLA_1);
    // Searching for several rows as one string also fixes their order and that nothing stands
    // between them.
    EXPECT_NE(t.find("\r\nnumerar_porticos_horizontales_de_abajo_a_arriba\r\nnumerar_porticos_verticales_de_izq_a_der\r\n"
                     "dibujar_porticos_verticales_de_abajo_a_arriba\r\n0\t; crit. numeracion de vigas\r\n"
                     "0\t; crit. numeracion de losas\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("\r\nL\r\n; Vigas Pretensadas\r\n18000.000000, 15300.000000, 1.100000\t"), std::string::npos);
    // The row about solid filling is directly followed by the minimum length of negatives. The
    // version-13 test relies on this place, since that is where its panel rows go.
    EXPECT_NE(t.find("\r\n0\t; num. familias\r\nmacizar_vigas_prefabricadas_antes_de_aumentar_celosias\r\n"
                     "22\t; porcentaje longitud minima armado de negativos\r\n"),
              std::string::npos);
    // Code 5 differs in its own rows only.
    opcVigas_t *o5 = opccalc_lee_opcvigas(5, NULL);
    opccalc_graba_opcvigas(5, o5);
    opccalc_libera_opcvigas(o5);
    const std::string t5 = fichero("/usr/VELK/CONFIG/OPCVIGAS.N05");
    // Each needle begins with a line break, so it has to match from the start of a row. Otherwise
    // a positive option such as disponer_armadura_portaestribos could be found inside its own no_
    // form.
    for (const char *l : {"\r\nno_estribos_de_distinto_diametro_en_una_viga\r\n",
                          "\r\n1.500000, 1.500000, 1.500000\t; recubrimiento geometrico superior",
                          "\r\ndisponer_armadura_portaestribos\r\n",
                          "\r\ndisponer_pata_en_positivos_aunque_no_se_necesite\r\n1, 0.250000\t; crit. pata positivos",
                          "\r\nnumerar_porticos_horizontales_de_arriba_a_abajo\r\n",
                          "\r\n1\t; crit. numeracion de vigas\r\nV-\r\n",
                          "\r\n0.050000\t; consideracion armado a torsion en vigas\r\n"})
        EXPECT_NE(t5.find(l), std::string::npos) << l;
    // Code 1 is read again, now from the file saved above and no longer from the defaults.
    opcVigas_t *r = opccalc_lee_opcvigas(1, NULL);
    EXPECT_EQ(r->num_anchos_vigas_celosia, 5);
    // Has to agree with the count row of CABEZA_1.
    EXPECT_EQ(errvig_numero_errores(r->errores), 64);
    EXPECT_EQ(r->porc_long_max_negativos, 49);
    EXPECT_DOUBLE_EQ(r->torsion_cortas, 0.2);
    opccalc_libera_opcvigas(r);
    opccalc_libera_opcvigas(o);
}

// A version-13 file holds the panel lines after row 41: they go to the
// panel options in use, and both files are written again at once, the beam
// file as version 14 without them.
TEST_F(Opcvigas, Version13ConLineasDePanyos)
{
    opcVigas_t *o = opccalc_opcvigas_defecto(2);
    // With no panel options passed, the text has the version-14 layout, which is then turned into
    // an older file by hand.
    std::string t = prueba_graba("/usr/VELK/BRALDEN/V.TXT", false,
                                 [&](FILE *f) { opccalc_serializa_opcvigas(o, NULL, f, CIERTO, FALSO, NULL); });
    opccalc_libera_opcvigas(o);
    // Only the two digits of the version change; the tab and the comment after them stay.
    t.replace(0, 2, "13");
    const std::string tras = "macizar_vigas_prefabricadas_antes_de_aumentar_celosias\r\n";
    // Seventeen rows: five ratios, then one set of twelve coefficients in the order the panel file
    // itself uses.
    const std::string panyos = "0.05\r\n0.006\r\n0.09\r\n0.007\r\n0.3\r\n"
                               "2.5\r\n0.12\r\n0.3\r\n0.25\r\n1\r\n0.22\r\n0.17\r\n0.6\r\n0.22\r\n0.17\r\n0\r\n0.25\r\n";
    // The position after the found row is its start plus its length, so the block lands between
    // that row and the one holding 22.
    t.insert(t.find(tras) + tras.size(), panyos);
    vdir_crea_directorios_de_fichero("/usr/VELK/CONFIG/OPCVIGAS.N02");
    prueba_escribe("/usr/VELK/CONFIG/OPCVIGAS.N02", t);
    opcPanyos_t *p = opcpanyo_defecto(2);
    // The address of the pointer is passed, and the test later releases whatever p holds after the
    // call.
    o = opccalc_lee_opcvigas(2, &p);
    EXPECT_DOUBLE_EQ(p->cuantias_minimas_negativos_forjado[0], 0.05);
    EXPECT_DOUBLE_EQ(p->coefs_armados_en_forjados_usuales[0].coef_Canto_de_TramoExterior, 2.5);
    // This is the row right after the inserted block. If the reader took one row too many or too
    // few, the 22 would not arrive here.
    EXPECT_EQ(o->porc_long_min_negativos[0], 22);
    // The file is loaded again after the read, because reading an old version is what rewrites it.
    const std::string nuevo = fichero("/usr/VELK/CONFIG/OPCVIGAS.N02");
    EXPECT_EQ(nuevo.substr(0, 3), "14\t");
    // The inserted ratios are bare numbers followed by the line end, while written rows carry a
    // comment, so this string can only come from the old block.
    EXPECT_EQ(nuevo.find("0.05\r\n"), std::string::npos);
    EXPECT_TRUE(vdir_existe_fichero("/usr/VELK/CONFIG/OPCPANYO.N02"));
    opcpanyo_libera(p);
    opccalc_libera_opcvigas(o);
}

TEST_F(Opcvigas, BinarioConUnaFamiliaPretensada)
{
    opcVigas_t *o = opccalc_opcvigas_defecto(1);
    pretensadas_t *pr = &o->pretensadas;
    // The count and the array have to be set together, as the serialiser has nothing else to tell
    // it how many families there are.
    pr->num_familias = 1;
    // Zeroed memory, so the fields the test does not set have a definite value when they are
    // written. The blocks and the duplicated names are handed over to o, whose release at the end
    // is the only one made.
    pr->familia = (familia_pretensada_t *)mem_calloc(1, sizeof(familia_pretensada_t));
    pr->familia[0].nombre = cad_duplica("T-18");
    pr->familia[0].alma = 0.12;
    pr->familia[0].num_tipos = 1;
    pr->familia[0].tipo = (tipo_pretensada_t *)mem_calloc(1, sizeof(tipo_pretensada_t));
    pr->familia[0].tipo[0].nombre = cad_duplica("T-18/1");
    pr->familia[0].tipo[0].num_min_bovedillas = 3;
    // Pass 0 uses the text form and pass 1 the binary one, over the same path. The same flag has
    // to go to the opening of the file and to the serialiser.
    for (int binario = 0; binario < 2; binario++) {
        const char *ruta = "/usr/VELK/BRALDEN/V.DAT";
        prueba_graba(ruta, binario, [&](FILE *f) { opccalc_serializa_opcvigas(o, NULL, f, CIERTO, binario, NULL); });
        // Starts from another code so that its cover of 1.5 must be replaced by the 2.0 in the
        // file.
        opcVigas_t *r = opccalc_opcvigas_defecto(5);
        prueba_lee(ruta, binario, [&](FILE *f) { opccalc_serializa_opcvigas(r, NULL, f, FALSO, binario, NULL); });
        // An assertion and not an expectation, since the lines below index the family array.
        ASSERT_EQ(r->pretensadas.num_familias, 1) << binario;
        EXPECT_STREQ(r->pretensadas.familia[0].nombre, "T-18");
        EXPECT_DOUBLE_EQ(r->pretensadas.familia[0].alma, 0.12);
        EXPECT_STREQ(r->pretensadas.familia[0].tipo[0].nombre, "T-18/1");
        EXPECT_EQ(r->pretensadas.familia[0].tipo[0].num_min_bovedillas, 3);
        EXPECT_DOUBLE_EQ(r->recubrimiento[0], 2.0);   // code 1's, not code 5's
        opccalc_libera_opcvigas(r);
    }
    opccalc_libera_opcvigas(o);
}

TEST_F(Opcvigas, FicheroPosteriorNoSeLee)
{
    vdir_crea_directorios_de_fichero("/usr/VELK/CONFIG/OPCVIGAS.N03");
    // One version above the current 14. The 9 stands where the first option would be, so it would
    // show up if the body were read.
    prueba_escribe("/usr/VELK/CONFIG/OPCVIGAS.N03", "15\t; version\r\n9\r\n");
    // Declared outside the lambda because the options are still needed after the reports have been
    // collected.
    opcVigas_t *o = NULL;
    const auto t = prueba_informes([&] { o = opccalc_lee_opcvigas(3, NULL); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("version <= Version_actual_Vigas"));
    // The default 0 and not the file's 9. The call still returns usable options, which the caller
    // must release.
    EXPECT_DOUBLE_EQ(o->long_refuerzo_estribos_despreciar, 0.0);
    opccalc_libera_opcvigas(o);
}

// The legacy minimum-ratio file is converted into the files of codes 1 to
// 6 (never 7) and deleted; the caller's panel options are those of its code.
TEST_F(Opcvigas, ConversionDeCuanminf)
{
    std::string c;
    // The old format has no labels: a value is known only by its place in the sequence, so the
    // order here is the format itself. Lengths given as fractions become whole percentages in the
    // new options, for example 0.22 turns into 22 and 0.49 into 49.
    const char *valores[] = {
        "0.05", "0.005", "0.09", "0.005", "0.3",                    // panel ratios
        "2.5", "0.12", "0.35", "0.22", "0.3", "0.18", "0.55", "0.25",  // usual floors
        "0.22", "0.6", "0.49",                                       // fractions
        "0.1", "0.2",                                                // redistribution
        "0.2", "0.18", "0.6",                                        // more fractions
        "1.2", "1.1", "1", "1", "0.5", "0.3", "0", "0.6", "0.65",     // 45 46 47 48 49 61 50 52 51
        "0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "1", "2", "3", // torsion and three ignored
        "0.07"};
    for (const char *v : valores) c += std::string(v) + "\r\n";
    prueba_escribe("/usr/VELK/BRALDEN/cuanminf.def", c);
    opcPanyos_t *p = opcpanyo_defecto(7);
    // Code 7 is asked for, yet the old file is converted all the same: the conversion depends on
    // that file being there and not on the code requested.
    opcVigas_t *o = opccalc_lee_opcvigas(7, &p);
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/BRALDEN/cuanminf.def"));
    for (int k = 1; k <= 6; k++) {
        // The name is a string the caller has to release.
        char *r = opccalc_nombre_opcvigas(k);
        EXPECT_TRUE(vdir_existe_fichero(r)) << k;
        cad_libera(r);
    }
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/CONFIG/OPCVIGAS.N07"));
    // The converted files hold 0.05 here, so 0.04 shows that the old values did not leak into p.
    EXPECT_DOUBLE_EQ(p->cuantias_minimas_negativos_forjado[0], 0.04);   // code 7's own
    opccalc_libera_opcvigas(o);
    opcpanyo_libera(p);

    // Any code from 1 to 6 would do; this read goes through the new file, as the old one is
    // already gone.
    o = opccalc_lee_opcvigas(3, NULL);
    // The three entries come from separate places of the old file: 0.22 from the first group of
    // fractions, 0.2 and 0.18 from the later one.
    EXPECT_EQ(o->porc_long_min_negativos[0], 22);
    EXPECT_EQ(o->porc_long_min_negativos[1], 20);
    EXPECT_EQ(o->porc_long_min_negativos[2], 18);
    EXPECT_EQ(o->porc_long_min_positivos[1], 60);
    EXPECT_EQ(o->porc_long_max_negativos, 49);
    EXPECT_DOUBLE_EQ(o->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado, 0.2);
    EXPECT_DOUBLE_EQ(o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos, 1.2);
    EXPECT_TRUE(o->multiplica_duplicando);
    // The sixth value of its row, 0.3; the ninth, 0.65, is the straight anchorage below.
    EXPECT_DOUBLE_EQ(o->longitudBarraTorsion, 0.3);
    EXPECT_DOUBLE_EQ(o->long_anclaje_recta_italia, 0.65);
    EXPECT_DOUBLE_EQ(o->torsion_inclinadas, 0.06);
    EXPECT_DOUBLE_EQ(o->consideracion_torsion, 0.07);
    opccalc_libera_opcvigas(o);
    // The same conversion also made the panel file of the code. The seventh usual-floor value,
    // 0.55, ends in coef_LongitudTramoVuelo[1].
    opcPanyos_t *q = opcpanyo_lee(3);
    EXPECT_DOUBLE_EQ(q->cuantias_minimas_negativos_forjado[0], 0.05);
    EXPECT_DOUBLE_EQ(q->coefs_armados_en_forjados_usuales[0].coef_LongitudTramoVuelo[1], 0.55);
    opcpanyo_libera(q);
}

// With no option file, the old options archive's prestressed options are
// taken and the file is written at once; a file older than version 10
// takes them too.  The archive is built byte by byte on the test's drive.
TEST_F(Opcvigas, PretensadasDelArchivoAntiguo)
{
    // the stirrup steel and the concretes are the nearest of the code's materials
    const std::filesystem::path cfg = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG/DATMATER.N01";
    // The test has a drive of its own, so the materials file is copied there from the built one
    // before it is loaded.
    std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"));
    std::filesystem::copy_file(cfg, unidad.en("usr/VELK/CONFIG/DATMATER.N01"));
    // Has to come before the options are read, because the materials of the archive are matched
    // against those loaded here. They stay loaded until the dmater_libera at the end.
    dmater_lee_datmater(1, 1);
    // The archive keeps some quantities as whole hundredths: the 115 is read back as a safety
    // coefficient of 1.15 and the 20 as a spacing of 0.2.
    prueba_pret_archivo_t archivo{19000, 16000, 115, 5100, 115, 6, 20, {}};
    // One family with one type; the last 3 is its minimum number of infill blocks, checked below.
    archivo.familias.push_back({"VP", 24, 10, 0, 250, 150, 700, {{"T1", 98, 350, 3}}});
    UnidadPrueba::escribe(unidad.en("USR/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_opcion(archivo));
    opcVigas_t *o = opccalc_lee_opcvigas(5, NULL);
    EXPECT_DOUBLE_EQ(o->pretensadas.tension_rotura, 19000);
    EXPECT_DOUBLE_EQ(o->pretensadas.sep_max_estribos, 0.2);
    ASSERT_EQ(o->pretensadas.num_familias, 1);
    EXPECT_STREQ(o->pretensadas.familia[0].nombre, "VP");
    EXPECT_EQ(o->pretensadas.familia[0].tipo[0].num_min_bovedillas, 3);
    EXPECT_TRUE(vdir_existe_fichero("/usr/VELK/CONFIG/OPCVIGAS.N05"));
    opccalc_libera_opcvigas(o);

    vdir_crea_directorios_de_fichero("/usr/VELK/CONFIG/OPCVIGAS.N06");
    // Version 9: the defaults' text up to the prestressed block.
    opcVigas_t *d = opccalc_opcvigas_defecto(6);
    // Differs from the default 0, so it can tell a file that was read from one that was ignored.
    d->long_refuerzo_estribos_despreciar = 0.1;
    std::string v9 = prueba_graba("/usr/VELK/BRALDEN/V.TXT", false,
                                  [&](FILE *f) { opccalc_serializa_opcvigas(d, NULL, f, CIERTO, FALSO, NULL); });
    opccalc_libera_opcvigas(d);
    // Drops the two digits of 14, puts 9 in their place and cuts just before the prestressed
    // heading. With the heading at position P, the piece kept starts at 2 and is P - 2 characters
    // long.
    v9 = "9" + v9.substr(2, v9.find("; Vigas Pretensadas") - 2);
    prueba_escribe("/usr/VELK/CONFIG/OPCVIGAS.N06", v9);
    // The read goes through the collector because a file cut this short is expected to raise
    // reports.
    std::vector<std::string> t = prueba_informes([&] { o = opccalc_lee_opcvigas(6, NULL); });
    EXPECT_DOUBLE_EQ(o->long_refuerzo_estribos_despreciar, 0.1);
    // From the archive still on the drive, as the file itself no longer has that block.
    EXPECT_DOUBLE_EQ(o->pretensadas.coef_seguridad, 1.15);
    ASSERT_FALSE(t.empty());   // rows 42 on need version 12
    EXPECT_THAT(t[0], Informe("version >= 12"));
    opccalc_libera_opcvigas(o);
    dmater_libera();
}
