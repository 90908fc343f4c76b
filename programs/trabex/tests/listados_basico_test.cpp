// The floor program's listing test options under SI_BASIC on the example
// job (its shear wall taken away, calculated) given one beam alignment in
// group 1 (its frame 1, with its calculated data and its place in the beam
// results file), an older reinforcement file ARMVIGAS.DAT built byte by
// byte (big-endian sectors) with that frame of two spans, and the beam
// results of the frame written by the test writer: "/L:INTERCAMBIO" writes
// the job's LIN file with the label codes of both spans (the reviewed
// text); "/L:ARMVIG" and "/L:ARMVIGRED" list the frame's beams in full and
// reduced into the job's LJA and LJR files.  From the floor mode's listings
// box, with the frame stored too: the beam reinforcement listing of every
// group or of an alignment picked on the floor, and the label listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "alineacion_ejemplo.h"
#include "aliviga.h"
#include "alivigas.h"
#include "array.h"
#include "farmvig.h"
#include "fichplan.h"
#include "leeplant.h"
#include "obra.h"
#include "obrapath.h"
#include "planta.h"
#include "progvar.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_laj.h"
#include "prueba_porticos_obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "uni.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"
#include "viga.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "ventanas_sesion.h"

namespace {

const int16_t DIALOGO_PORTICOS = 2005;   // the beam lines of each group for the beam sheets

class TrabexListadosBasico : public SesionEjemplo {
protected:
    static void pon16(std::string &s, int sector, int offset, int v)
    {
        s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)((v >> 8) & 0xFF);
        s[(size_t)((sector - 1) * 256 + offset)] = (char)(v & 0xFF);
    }
    static void pon8(std::string &s, int sector, int offset, int v) { s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)v; }
    // Version 10, groups 0 and 1; group 1 holds frame 1 of two spans of
    // 5 m between the columns N1, N2, N3 (30 cm): the frame at sector 10,
    // its spans at 11 and 12.  Span 1: 2 top bars (steel 0, diameter 1) of
    // 1.50 m at its left, 3 bottom bars (diameter 3), 10 hoops (diameter 0)
    // every 15 cm over 1.50 m at its left; span 2: 4 bottom bars.
    static std::string armvigas()
    {
        std::string s(256 * 12, '\0');
        pon16(s, 1, 1, 10);
        pon16(s, 1, 3, 2);
        pon16(s, 6, 1, 1);   // group 1: one frame
        pon8(s, 6, 3, 2);    // of two spans
        pon8(s, 10, 1, 2);
        const char *nombres[] = {"N1 ", "N2 ", "N3 "};
        for (int k = 0; k < 3; k++) {
            for (int i = 0; i < 3; i++) pon8(s, 10, 25 + 8 * k + i, nombres[k][i]);
            pon8(s, 10, 28 + 8 * k, 8);
            pon16(s, 10, 29 + 8 * k, 30);
            pon16(s, 10, 31 + 8 * k, 30);
        }
        for (int v = 0; v < 2; v++) {
            const int S = 11 + v;
            pon16(s, S, 1, 500);
            pon8(s, S, 4, 5);
            pon8(s, S, 6, v);
            pon8(s, S, 7, v + 1);
            pon8(s, S, 120, 30);
            pon8(s, S, 121, 60);
            const char *n = v == 0 ? "N1   N2   " : "N2   N3   ";
            for (int i = 0; i < 10; i++) pon8(s, S, 213 + i, n[i]);
        }
        pon8(s, 11, 16, 2), pon8(s, 11, 17, 0x01), pon16(s, 11, 18, 150);
        pon8(s, 11, 58, 3), pon8(s, 11, 59, 0x03);
        pon8(s, 11, 68, 10), pon8(s, 11, 70, 15), pon16(s, 11, 71, 150);
        pon8(s, 12, 58, 4), pon8(s, 12, 59, 0x02);
        return s;
    }
    // Group 1's floor of the example job given one alignment, frame 1.
    static inline double s_vigaX = 0, s_vigaY = 0;   // a point of its beam
    static bool alineacion()
    {
        if (!prueba_alineacion_grupo1(OBRA_EJEMPLO, [](aliviga_t *a, planta_uni_t *pl) {
                a->valor_a = resultados();   // its frame's place in the beam results
                const viga_t *vi = static_cast<const viga_t *>(l_cabeza(pl_vigas(pl)));
                if (vi == NULL || vi->num_puntos_org == 0 || vi->num_puntos_ext == 0) return false;
                s_vigaX = (vi->puntos_org[0].x + vi->puntos_ext[0].x) / 2;
                s_vigaY = (vi->puntos_org[0].y + vi->puntos_ext[0].y) / 2;
                return true;
            }))
            return false;
        char *ruta = fav_nombre_fichero(OBRA_EJEMPLO);
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sis, sizeof sis);
        cad_libera(ruta);
        std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
        UnidadPrueba::escribe(sis, armvigas());
        return true;
    }
    // The beam results of the frame's two spans of 5 m (the second a
    // flanged one); answers the frame's place in the file.
    static int32_t resultados()
    {
        prueba_tramo_laj_t t;
        t.long_cm = 500;
        for (int i = 0; i < 7; i++) t.filas[0][i] = 1000.0f * i, t.cortantes[0][i] = 9000.0f - 3000.0f * i;
        t.pares[2][0] = 1500000, t.pares[2][1] = 2.5f;
        prueba_tramo_laj_t t2 = t;
        t2.dim[1] = 100, t2.dim[3] = 25;
        PruebaLaj f(7);
        const int32_t pos = f.portico({t, t2});
        char *ruta = opath_fichero_obra_res(OBRA_EJEMPLO, ".LAJ");
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sis, sizeof sis);
        cad_libera(ruta);
        std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
        UnidadPrueba::escribe(sis, f.bytes());
        return pos;
    }
    // The job's file of that extension, "" when none was written.
    std::string fichero(const std::string &extension)
    {
        for (auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK/Q8W/DATOS"))) {
            std::string ext = e.path().extension().string();
            for (char &c : ext) c = (char)toupper((unsigned char)c);
            if (ext == extension) return UnidadPrueba::lee(e.path());
        }
        return "";
    }
    std::string lin() { return fichero(".LIN"); }

    void prepara()
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));   // its wall would take the start to the column entry
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        ASSERT_TRUE(alineacion());
    }
    // TRABEX on the example job with the option, under SI_BASIC, to its end.
    ResultadoSesion ejecuta(const char *opcion, const char *ventanas = "headless")
    {
        GuionSesion g;
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("SI_BASIC", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", opcion}, {ERRORES, MENSAJES}, ventanas);
    }
};

TEST_F(TrabexListadosBasico, CodigosDeLosVanosDelFicheroAntiguo)
{
    prepara();
    ResultadoSesion r = ejecuta("/L:INTERCAMBIO");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string t = lin();
    // Reviewed: the job's diameters (series of the job: codes 1, 3, 2, 0
    // are 8, 12, 10 and 6 mm), the bottom bars over the span and its half
    // columns (5.00 + 0.15 + 0.15, to 0.05 m: 525 cm as the codes count),
    // the left top bars and the left stirrup zone of span 1.
    const char *const ESPERADO =
        "GENE:NG  1/PL  1- 1/NP  1/NT  1/L1   30/L2    0/L3  -30\r\n"
        "EXT.:TO 8/TE 8/RO  N1/RE  N2/DO   0/DE   0/SO  0/SE  0\r\n"
        "TIPO:TI 1/SE  0/A1  30/C1  60/A2   0/C2   0\r\n"
        "NRI.:N1 2/F1  8/P1  0/R1  150/N2 0/F2  6/P2  0/R2    0/N3 0/F3  6/P3  0/R3    0\r\n"
        "POS.:N1 3/F1 12/L1  525/N2 0/F2  0/L2    0/N3 0/F3  0/L3    0\r\n"
        "POS1:PI  0/PD  0/RI  0/RD  0\r\n"
        "ESTI:NE 1/CE 10/NR 0/CR 0/FI  6/SE 15/LC  150\r\n"
        "FINV\r\n"
        "\r\n"
        "GENE:NG  1/PL  1- 1/NP  1/NT  2/L1   30/L2    0/L3  -30\r\n"
        "EXT.:TO 8/TE 8/RO  N2/RE  N3/DO   0/DE   0/SO  0/SE  0\r\n"
        "TIPO:TI 1/SE  0/A1  30/C1  60/A2   0/C2   0\r\n"
        "POS.:N1 4/F1 10/L1  525/N2 0/F2  0/L2    0/N3 0/F3  0/L3    0\r\n"
        "POS1:PI  0/PD  0/RI  0/RD  0\r\n"
        "FINV\r\n"
        "\r\n";
    EXPECT_EQ(t, ESPERADO) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
}

// The listing options write the frame's listing, full and reduced, of the
// groups with alignments: the reviewed texts.
TEST_F(TrabexListadosBasico, ListadosDeArmadoDeLasVigas)
{
    prepara();
    for (const char *opcion : {"/L:ARMVIG", "/L:ARMVIGRED"}) {
        SCOPED_TRACE(opcion);
        ResultadoSesion r = ejecuta(opcion);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ((r.ficheros[ERRORES] + r.ficheros[MENSAJES]).find("no disponibles"), std::string::npos);
    }
    // Reviewed: with no listing dialog run the six marks are clear, so each
    // span shows its header only (the reduced one with its supports and
    // the deflection ratio of a deflection 0); the title not in bold takes
    // the definition's alternative underline; group 0's floor is empty and
    // left out, groups 2 and 3 have no alignment.
    for (const char *ext : {".LJA", ".LJR"}) {
        const std::string t = fichero(ext);
        EXPECT_EQ(t, UnidadPrueba::lee(std::filesystem::path(VELK_FUENTE) / "programs/trabex/tests/datos" /
                                       (std::string("listado_basico") + ext)))
            << ext;
    }
    EXPECT_NE(fichero(".LJA").find("Tramo  2   Luz   5.00 m   Rectangular             30x50 cm  alas 100x25 cm"),
              std::string::npos);
}

// The sessions of the listings box on the calculated job with its stored
// frames, under SI_BASIC: TRABEX started in a folder of the drive (the
// listings' folder) on the group given; the text of the listing file
// written there.
class TrabexListadosCaja : public TrabexListadosBasico {
protected:
    void SetUp() override
    {
        TrabexListadosBasico::SetUp();
        prepara();
        ASSERT_TRUE(prueba_porticos_calculados_obra(OBRA_EJEMPLO, {0, 1, 0, 0}));   // stored frames: the rows are offered
    }
    // The session run; the listing file it wrote in the program's current
    // folder (the drive's root, where the sessions run).
    std::string corre_en_trabajo(GuionSesion &g, const char *grupo, const char *fichero)
    {
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("SI_BASIC", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", grupo}, {ERRORES, MENSAJES});
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        return UnidadPrueba::lee(unidad.en(fichero));
    }
};

// From the floor mode's listings box (menu 1 row 11): the beam
// reinforcement listing, every group chosen in its dialog, to a file; the
// confirmation accepted.  The frame is listed from the older file, and
// the option ends after the listing (no box again).
TEST_F(TrabexListadosCaja, ArmadoDeVigasDesdeLaCajaDeListados)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 1);
    g.clic_item(238, 1).clic_item(238, 13).clic_aceptar(238);   // every group, to a file, accepted
    g.clic_aceptar(-1);                                         // "Listar"
    const std::string t = corre_en_trabajo(g, "/G:2", "EJEMPLO.LJA");
    EXPECT_NE(t.find("Tramo  2   Luz   5.00 m"), std::string::npos) << t;
}

// The beam label listing from the box (its sixth row, after the job data,
// the reinforcement, the measurement, the joists and the label sheets): every group
// chosen in its dialog, the label codes of the frame's two spans written
// into the dialog's file, and the option ends.
TEST_F(TrabexListadosCaja, EtiquetasDesdeLaCajaDeListados)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 5);
    g.clic_item(259, 1).clic_aceptar(259);   // every group
    const std::string t = corre_en_trabajo(g, "/G:2", "EJEMPLO.LIV");
    EXPECT_NE(t.find("EXT.:TO 8/TE 8/RO  N1/RE  N2"), std::string::npos) << t;
    EXPECT_NE(t.find("EXT.:TO 8/TE 8/RO  N2/RE  N3"), std::string::npos) << t;
}

// With no group chosen in the dialog the beam alignments are picked on the
// floor: the alignment over the first beam of group 1 picked, the picking
// ended with the second button, the confirmation accepted; the picked
// alignment is listed into the file and the box comes back (closed then).
TEST_F(TrabexListadosCaja, ArmadoDeAlineacionesDesignadas)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 1);
    g.clic_item(238, 2).clic_item(238, 13).clic_aceptar(238);   // no group, to a file: picking
    g.clic_en_planta(s_vigaX, s_vigaY);
    g.puntero_en_planta(s_vigaX, s_vigaY).clic(1, 1, '2');      // the picking ends
    g.clic_aceptar(-1);                                         // "Listar"
    g.clic_aceptar(-1);                                         // the box again, closed
    const std::string t = corre_en_trabajo(g, "/G:1", "EJEMPLO.LJA");
    EXPECT_NE(t.find("Tramo  2   Luz   5.00 m"), std::string::npos) << t;
}

// The beam label listing with no group chosen: the alignment over the
// first beam of group 1 picked, the picking ended with the second button;
// the picked alignment's label codes are written into the dialog's file
// and the box comes back (closed then).
TEST_F(TrabexListadosCaja, EtiquetasDeAlineacionesDesignadas)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 5);
    g.clic_item(259, 2).clic_aceptar(259);                      // no group: picking
    g.clic_en_planta(s_vigaX, s_vigaY);
    g.puntero_en_planta(s_vigaX, s_vigaY).clic(1, 1, '2');      // the picking ends
    g.clic_aceptar(-1);                                         // the box again, closed
    const std::string t = corre_en_trabajo(g, "/G:1", "EJEMPLO.LIV");
    EXPECT_NE(t.find("EXT.:TO 8/TE 8/RO  N1/RE  N2"), std::string::npos) << t;
}

// The label sheets' beam lines chosen from the listings box (its fifth row,
// after the job data, the reinforcement, the measurement and the joists):
// in the dialog of the beam lines of each group the heading of the column
// "all" chooses every beam line of every group that has some (group 1's
// one alignment), accepted.  The choice is kept in the job's plan list
// <job>.LPQ, version 42, as a label plan (kind 19) whose group 1 takes
// every line and the others none; a title block and a field text the user
// had set up in that list before stay, and nothing is made in the program's
// working folder.  The composition is not there: said once, and the option
// ends.  Headless and on X11.
class TrabexHojasVigas : public TrabexListadosCaja, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexHojasVigas, LaEleccionDeLasHojasDeEtiquetasQuedaEnLaListaDePlanos)
{
    VENTANAS_DE_SESION(GetParam());
    // the list the user had: a label plan of no group, an empty title block
    // and a field text
    char *dat = opath_fichero_dat(OBRA_EJEMPLO, NULL);
    ASSERT_NE(dat, nullptr);
    tipo_plano_t previa = {};
    previa.numero = 1;
    previa.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    previa.lista[0].tipo = PLANO_ETIQ_VIGAS;
    tpl_plano_por_defecto(&previa.lista[0], 1);
    previa.numCajetines = 1;
    previa.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
    previa.listaCaj[0] = {0, CAJ_VACIO, 0.2, 0.1, ""};
    previa.numCampos = 1;
    previa.campoCaj = static_cast<campo_cajetin_t *>(mem_calloc(1, sizeof(campo_cajetin_t)));
    previa.campoCaj[0] = {cad_duplica("@OBRA"), cad_duplica("Viviendas")};
    const BOOL grabada = tpl_graba_tipo_plano("EJEMPLO", dat, "LPQ", &previa);
    tpl_libera_tipo_plano(&previa);
    cad_libera(dat);
    ASSERT_TRUE(grabada);
    ASSERT_NE(fichero(".LPQ"), "");
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 4);   // the label sheets
    // a click on the heading of column "all" (the list's item 2: its
    // columns' window 100, their heading 100), in a window recorded 100
    // pixels wide: the columns 20, 10, 10 and 20 characters wide
    const std::string cabecera = "3\t" + std::to_string(2 + 1000) + "\t100\t100";
    for (auto [m, w] : {std::pair{0x201u, 1u}, {0x202u, 0u}})
        g.registro("t\t" + std::to_string(DIALOGO_PORTICOS) + "\t" + cabecera + "\t" + std::to_string(m) + "\t" +
                   std::to_string(w) + "\t" + std::to_string((2u << 16) | 40u) + "\t100\t20\t");
    g.clic_aceptar(DIALOGO_PORTICOS);
    g.clic_aceptar(-1);   // the composition not there, said
    g.puntero_en_planta(s_vigaX, s_vigaY);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon("SI_BASIC", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"}, {ERRORES, MENSAJES},
                                                GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string t = fichero(".LPQ");
    EXPECT_EQ(t.rfind("42\t; Version\r\n1\t; Numero de planos\r\n19, 0\t", 0), 0u) << t;
    // groups 0 to 3 of the job: only group 1 has beam lines, all chosen
    EXPECT_NE(t.find("\r\n4\t\r\nsin_seleccion\r\n1\t0\t\r\ncon_seleccion\r\n0\t1\t\r\n\r\n"
                     "sin_seleccion\r\n1\t0\t\r\nsin_seleccion\r\n1\t0\t\r\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("V\t; Cajetin vacio\r\n0.2, 0.1\t"), std::string::npos) << t;   // the user's title block kept
    EXPECT_NE(t.find("@OBRA\r\nViviendas\r\n"), std::string::npos) << t;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("EJEMPLO.DAT"))) << "a data folder where the program runs";
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexHojasVigas, ::testing::Values("headless", "x11"));

}  // namespace
