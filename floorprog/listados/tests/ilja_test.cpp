// Tests of the beam reinforcement listings, full and reduced: a job with a
// frame file (two frames written through the frame stream) and a beam
// results file written by the test writer, listed with our definition
// files to a file; the spans of the older reinforcement file (SI_BASIC)
// with values checked by hand; the force factor of unit system 2, the area
// mode and its stop on a design strength of 0, the deflection line of code
// 5, a results file that counts a span more than the frame, a page too
// short for a span block, and the reduced form's moment points.
#include "ilja.h"
#include "iljr.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "datmater.h"
#include "dibetivi.h"
#include "etiqlis.h"
#include "defectos.h"
#include "etv.h"
#include "favl.h"
#include "fdl.h"
#include "laj.h"
#include "obra.h"
#include "obrapath.h"
#include "portdef.h"
#include "portico.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "prueba_laj.h"
#include "prueba_portico.h"
#include "prueba_rutas.h"
#include "velkconf.h"
#include "velkdir.h"
#include "textuni.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigfich.h"
#include "../../../frames/armado/vigopc.h"   // the frame options record (floor/ has a vigopc.h of its own)

namespace {

const char *const OBRA = "\\OBRAS\\CASA.Q8E";

class ListadoVigas : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        guardado_ = DatMater;
        for (int i = 0; i < 4; i++) diam_[i] = {nombres_[i], 8.0 + 4 * i, 0, (uint16_t)i, 0, 0, nullptr};
        serie_[0] = {4, diam_};
        acero_[0].serie = 0;
        DatMater.numAceros = 1;
        DatMater.acero = acero_;
        DatMater.numSeries = 1;
        DatMater.serie = serie_;
        inter_ = Internacional;
        Internacional.sistema_unidades = 1;
        Internacional.norma = 1;
        Internacional.idioma = 1;
        std::filesystem::create_directories(unidad.en("OBRAS"));
        nombre_ = cad_duplica(OBRA);
        titulo_ = cad_duplica("Casa de prueba");
        vdefObra.nombre = nombre_;
        vdefObra.titulo_1 = titulo_;
        lst_asigna_opc_fuerzas(1, 1, 1);
    }
    void TearDown() override
    {
        if (fdl_abierto()) ilja_cierra();
        if (vig_hay_fichero_porticos_abierto()) vig_cierra_fichero_porticos();
        favl_cierra_fichero();
        DatMater = guardado_;
        Internacional = inter_;
        vdefObra.nombre = NULL;
        vdefObra.titulo_1 = NULL;
        cad_libera(nombre_);
        cad_libera(titulo_);
        PruebaCatalogo::TearDown();
    }

    // The frame file of the job: frame 1 of group 1, two spans of 4 m
    // between columns P1, P2, P3, a bottom bar in span 1, a top bar over
    // P2, stirrups in span 1.
    static void porticos()
    {
        vig_borra_fichero_porticos(OBRA);
        ASSERT_TRUE(vig_abre_fichero_porticos(OBRA));
        vig_graba_num_grupos(2);
        struct opciones o{};
        o.recLat = o.recSup = o.recInf = o.recLat_cim = o.recSup_cim = o.recInf_cim = 0.03;
        o.recMecSup = o.recMecInf = o.recMecSup_cim = o.recMecInf_cim = 0.04;
        o.sepHorMin = o.sepVerMin = 0.02;
        o.LongMaxBarras = 12;
        o.DiamMaxVib = 0.05;
        o.fck = 250, o.Ec = 300000, o.fck_cim = 250, o.Ec_cim = 300000;
        o.modo_union_barras = 1;
        EXPECT_TRUE(vig_graba_opciones(&o));
        struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "V1");
        for (uint16_t i = 0; i < p->numVigas; i++) p->tramo[i].calculado = CIERTO;
        prueba_portico_pilar(p, 0, 0.0, 0.30, "P1");
        prueba_portico_pilar(p, 1, 0.0, 0.30, "P2");
        prueba_portico_pilar(p, 1, 4.0, 0.30, "P3");
        prueba_portico_barra(p, BARRA_POS, 0.15, 3.85, 3);
        prueba_portico_barra(p, BARRA_NEG, 3.0, 5.0, 2);
        prueba_portico_estribo(p, 0, 0.15, 1.20);
        struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, 0);
        e->num_cercos = 1, e->cant_cercos = 7, e->desplEstribosIguales.dl = 0.15;
        p->tramo[0].indNudoOrg = 0, p->tramo[0].indNudoExt = 1;
        p->tramo[1].indNudoOrg = 1, p->tramo[1].indNudoExt = 2;
        ASSERT_TRUE(vig_graba_portico(p, 1, 1));
        vig_libera_portico(p);
        vig_graba_num_porticos_grupo(1, 1);
        vig_cierra_fichero_porticos();
        ASSERT_TRUE(vig_abre_fichero_porticos(OBRA));
    }

    // Span 1 of the results: 4 m, 30x60, required reinforcement, envelopes
    // and extremes chosen to print round figures (see the hand checks).
    static prueba_tramo_laj_t tramo1()
    {
        prueba_tramo_laj_t t;
        t.long_cm = 400;
        t.dim[0] = 30, t.dim[1] = 0, t.dim[2] = 60, t.dim[3] = 0;
        const float sup[7] = {4000, 2000, 0, 0, 0, 3000, 8000};
        const float inf[7] = {0, 2500, 5000, 6000, 5000, 2500, 0};
        for (int i = 0; i < 7; i++) {
            t.filas[0][i] = sup[i];
            t.filas[3][i] = inf[i];
            t.momentos[0][i] = -1000000.0f * (i - 3) * (i - 3) / 9 + 800000.0f;   // kp cm
            t.momentos[1][i] = 0;
            t.cortantes[0][i] = 12000.0f - 4000.0f * i;                       // kp
            t.cortantes[1][i] = 0;
            t.torsion[i] = 0;
        }
        t.pares[0][0] = -200000, t.pares[0][1] = 0.15f;   // m_neg_org
        t.pares[1][0] = 12500, t.pares[1][1] = 0.15f;     // v_org
        t.pares[2][0] = 800000, t.pares[2][1] = 2.0f;     // m_vano
        t.pares[3][0] = -11500, t.pares[3][1] = 3.85f;    // v_ext
        t.pares[4][0] = -250000, t.pares[4][1] = 3.85f;   // m_neg_ext
        t.grupos[0][0] = 4100, t.grupos[0][2] = 8200;
        t.posiciones[0][0] = 0.15f, t.posiciones[0][2] = 3.85f;
        t.grupos[3][1] = 6100;
        t.posiciones[3][1] = 2.0f;
        t.fydA = t.fydB = 4000;
        return t;
    }
    static prueba_tramo_laj_t tramo2()
    {
        prueba_tramo_laj_t t = tramo1();
        t.dim[1] = 80, t.dim[3] = 20;   // a flanged section
        t.tipo_seccion = 11;
        return t;
    }
    // The results file with the frame's results; answers their position.
    int32_t resultados(std::vector<prueba_tramo_laj_t> tramos, uint16_t version = 7)
    {
        PruebaLaj f(version);
        const int32_t pos = f.portico(tramos);
        char *r = opath_fichero_obra_res(OBRA, ".LAJ");
        char s[1024];
        vdir_ruta_sistema(r, s, sizeof s);
        cad_libera(r);
        std::filesystem::create_directories(std::filesystem::path(s).parent_path());
        UnidadPrueba::escribe(s, f.bytes());
        return pos;
    }
    // The listing of frame 1 of group 1 (full or reduced) with every option.
    std::string lista(BOOL reducido, int32_t pos, BOOL flechas = CIERTO, uint16_t lineas = 66)
    {
        datos_ = vimpr_datos_t{};
        vimpr_salida_t *salida = vimpr_abre_salida("\\LISTADO.TXT", &datos_);
        datos_.lineasPag = lineas;
        datos_.colsLinea = reducido ? 132 : 80;
        fdl_asigna_datos_impresion(&datos_);
        EXPECT_EQ(reducido ? ilja_abre_reducido(salida, FALSO) : ilja_abre(salida, FALSO), 1);
        if (!fdl_abierto()) return "";
        if (reducido) {
            ilja_cabecera_grupo_reducido(1, "Planta 1", 1);
            resultado_ = iljr_imprime_portico(1, 1, pos, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, FALSO, 1);
        } else {
            ilja_cabecera_grupo(1, "Planta 1", 1);
            resultado_ = ilja_imprime_portico(1, 1, pos, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, flechas, FALSO, 1);
        }
        ilja_cierra();
        return UnidadPrueba::lee(unidad.en("LISTADO.TXT"));
    }
    // The line of the listing that starts with `inicio` ("" when none).
    static std::string linea(const std::string &listado, const std::string &inicio)
    {
        for (size_t i = 0; i < listado.size();) {
            size_t f = listado.find("\r\n", i);
            if (f == std::string::npos) f = listado.size();
            const std::string l = listado.substr(i, f - i);
            if (l.rfind(inicio, 0) == 0) return l;
            i = f + 2;
        }
        return "";
    }
    // The texts of the boxes f showed that hold `marca`.
    static std::vector<std::string> informes(const std::function<void()> &f, const std::string &marca)
    {
        std::vector<std::string> r;
        for (const std::string &t : prueba_informes(f))
            if (t.find(marca) != std::string::npos) r.push_back(t);
        return r;
    }
    // The reviewed listing of the fixture, kept beside the tests.
    static std::string esperado(const char *fichero)
    {
        std::ifstream f(std::filesystem::path(prueba_rutas::fuentes()) / "floorprog/listados/tests/datos" / fichero,
                        std::ios::binary);
        std::stringstream t;
        t << f.rdbuf();
        return t.str();
    }
    // The installed definition copied as that of another language or
    // changed by `cambia` (on the test's drive).
    void definicion(const char *ext, const char *idioma, const std::function<void(std::string &)> &cambia)
    {
        std::string t = UnidadPrueba::lee(unidad.en(std::string("usr/VELK/BRALDEN/UNISP.") + ext));
        if (cambia) cambia(t);
        UnidadPrueba::escribe(unidad.en(std::string("usr/VELK/BRALDEN/UNI") + idioma + "." + ext), t);
    }

    datmater_t guardado_{};
    internacional_t inter_{};
    char nombres_[4][8] = {"\xED" "8", "\xED" "12", "\xED" "16", "\xED" "20"};
    diametro_t diam_[4]{};
    serie_diametros_t serie_[1]{};
    acero_t acero_[1]{};
    char *nombre_ = nullptr;
    char *titulo_ = nullptr;
    vimpr_datos_t datos_{};
    BOOL resultado_ = FALSO;
};

// The fixture listed in full with every option: the reviewed text.  By
// hand: the left support moment -200000 kp cm is -2.00 t m, the envelope
// at L/2 (800000 kp cm) prints -8.00 (the envelope's sign turned), the
// critical shear 12500 kp is 12.50 t, the top capacity 8000 kp at L is
// 8.00 t; the bottom bar 0.15..3.85 m is 3.70 m and the top bar 3.0..5.0 m
// prints 1.00 m in span 1 and 1.00 m beyond its support P2.
TEST_F(ListadoVigas, CompletoDelPortico)
{
    porticos();
    const std::string l = lista(FALSO, resultados({tramo1(), tramo2()}));
    EXPECT_TRUE(resultado_);
    EXPECT_EQ(l, esperado("listado_completo.txt"));
    EXPECT_NE(linea(l, "Maximos ").find("Mizq -2.00 (0.15)"), std::string::npos);
    EXPECT_NE(linea(l, "M1 (tm)").find("   -8.00"), std::string::npos);
    EXPECT_NE(linea(l, "Cortantes").find("Vizq 12.50 (0.15)"), std::string::npos);
    EXPECT_NE(linea(l, "        1R20").find("L=3.70"), std::string::npos);
    EXPECT_NE(l.find("2.00=1.00+1.00P 1R16"), std::string::npos);
}

TEST_F(ListadoVigas, ReducidoDelPortico)
{
    porticos();
    const std::string l = lista(CIERTO, resultados({tramo1(), tramo2()}));
    EXPECT_TRUE(resultado_);
    EXPECT_EQ(l, esperado("listado_reducido.txt"));
}

// Our definition files: every line takes the arguments its writer passes
// (no line refused, nothing reported), every entry of the full form is
// there and the reduced one lacks only the entries it has no role for.
TEST_F(ListadoVigas, DefinicionesInstaladas)
{
    resultados({tramo1()});
    for (BOOL reducido : {FALSO, CIERTO}) {
        SCOPED_TRACE(reducido);
        datos_ = vimpr_datos_t{};
        vimpr_salida_t *salida = vimpr_abre_salida("\\LISTADO.TXT", &datos_);
        fdl_asigna_datos_impresion(&datos_);
        const auto inf = informes([&] {
            EXPECT_EQ(reducido ? ilja_abre_reducido(salida, CIERTO) : ilja_abre(salida, CIERTO), 1);
        }, "");
        EXPECT_TRUE(inf.empty()) << inf[0];
        const int16_t n = reducido ? ILJR_SECCIONES : ILJA_SECCIONES;
        for (int16_t i = 0; i < n; i++) {
            const bool sin_papel = reducido && (i == 5 || (i >= 49 && i <= 52));
            EXPECT_EQ(fdl_num_lineas(i) > 0, !sin_papel) << i;
            for (int16_t k = 0; k < fdl_num_lineas(i); k++) EXPECT_NE(fdl_linea(i, k), nullptr) << i << "." << k;
        }
        ilja_cierra();
    }
}

// Unit system 2 multiplies every force by 9.81 (t to kN); a code 5 job
// takes its deflection line from entry 65; without the option no line.
TEST_F(ListadoVigas, FactorDeFuerzasYLineaDeFlechas)
{
    porticos();
    const int32_t pos = resultados({tramo1(), tramo2()});
    Internacional.sistema_unidades = 2;
    Internacional.norma = 5;
    std::string l = lista(FALSO, pos);
    EXPECT_NE(linea(l, "M1 (tm)").find("  -78.48"), std::string::npos) << l;   // 8.00 x 9.81
    EXPECT_NE(linea(l, "V1 (t)").find("  117.72"), std::string::npos);         // 12.00 x 9.81
    EXPECT_NE(linea(l, "A.sup. ").find("   78.48"), std::string::npos);        // 8.00 x 9.81
    EXPECT_NE(linea(l, "Flechas (activa)").find("L/9999999"), std::string::npos);
    EXPECT_EQ(linea(l, "Flechas  f1"), "");
    Internacional.sistema_unidades = 1;
    l = lista(FALSO, pos, FALSO);
    EXPECT_EQ(l.find("Flechas"), std::string::npos);
    EXPECT_NE(linea(l, "V1 (t)").find("   12.00"), std::string::npos);
}

// A prestressed span prints its prestressed line in place of its bottom
// bars and the two values of grupo_d; a foundation frame prints its bottom
// bars first and no deflection line.
TEST_F(ListadoVigas, TramoPretensadoYPorticoDeCimentacion)
{
    porticos();
    prueba_tramo_laj_t t2 = tramo2();
    t2.tipo_seccion = 40;
    t2.grupos[3][0] = 12.5f, t2.grupos[3][1] = 3.25f;
    std::string l = lista(FALSO, resultados({tramo1(), t2}));
    EXPECT_TRUE(resultado_);
    const size_t segundo = l.find("Tramo  2");
    ASSERT_NE(segundo, std::string::npos);
    EXPECT_NE(l.find("Pretensado   12.50    3.25", segundo), std::string::npos) << l;
    EXPECT_NE(l.find("Pretensada", segundo), std::string::npos);
    // the cimentation frame
    vig_cierra_fichero_porticos();
    ASSERT_TRUE(vig_abre_fichero_porticos(OBRA));
    struct portico *p = vig_lee_portico(1, 1);
    ASSERT_NE(p, nullptr);
    p->esCimentacion = CIERTO;
    ASSERT_TRUE(vig_graba_portico(p, 1, 1));
    vig_libera_portico(p);
    l = lista(FALSO, resultados({tramo1(), tramo2()}));
    EXPECT_EQ(l.find("Flechas"), std::string::npos);
    const size_t inf = l.find("        1R20"), apoyos = l.find("P1   ");
    ASSERT_NE(inf, std::string::npos);
    ASSERT_NE(apoyos, std::string::npos);
    EXPECT_LT(inf, apoyos);   // the bottom bars before the supports' line
}

/* ---------------------------------------------------------------- the older reinforcement file */

class ListadoBasico : public ListadoVigas {
protected:
    static void pon16(std::string &s, int sector, int offset, int v)
    {
        s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)((v >> 8) & 0xFF);
        s[(size_t)((sector - 1) * 256 + offset)] = (char)(v & 0xFF);
    }
    static void pon8(std::string &s, int sector, int offset, int v) { s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)v; }
    // Version 10, group 0 with one frame of two spans of 5 m between N1,
    // N2, N3 (columns of 30 cm): span 1 with 2 top bars 12 of 1.50 m at its
    // left, 3 bottom bars 20 and 10 hoops of 8 every 15 cm over 1.50 m at
    // its left; span 2, when `compleja`, with stirrup zones longer than the
    // span.
    static std::string fichero(bool compleja = false)
    {
        std::string s(256 * 8, '\0');
        pon16(s, 1, 1, 10);
        pon16(s, 1, 3, 1);
        pon16(s, 2, 1, 1);   // one frame
        pon8(s, 2, 3, 2);    // of two spans
        pon8(s, 6, 1, 2);
        const char *nombres[] = {"N1 ", "N2 ", "N3 "};
        for (int k = 0; k < 3; k++) {
            for (int i = 0; i < 3; i++) pon8(s, 6, 25 + 8 * k + i, nombres[k][i]);
            pon8(s, 6, 28 + 8 * k, 8);
        }
        for (int v = 0; v < 2; v++) {
            pon16(s, 7 + v, 1, 500);
            pon8(s, 7 + v, 4, 5);
            pon8(s, 7 + v, 6, v);
            pon8(s, 7 + v, 7, v + 1);
            pon8(s, 7 + v, 120, 30);
            pon8(s, 7 + v, 121, 60);
            const char *nombres_vano = v == 0 ? "N1   N2   " : "N2   N3   ";
            for (int i = 0; i < 10; i++) pon8(s, 7 + v, 213 + i, nombres_vano[i]);
        }
        pon8(s, 7, 16, 2), pon8(s, 7, 17, 0x01), pon16(s, 7, 18, 150);   // top left entry 0
        pon8(s, 7, 58, 3), pon8(s, 7, 59, 0x03);                       // bottom entry 0
        pon8(s, 7, 68, 10), pon8(s, 7, 69, 0x00), pon8(s, 7, 70, 15), pon16(s, 7, 71, 150);
        if (compleja) pon8(s, 8, 68, 4), pon16(s, 8, 71, 300), pon8(s, 8, 73, 4), pon16(s, 8, 76, 300);
        return s;
    }
    void SetUp() override
    {
        ListadoVigas::SetUp();
        abre(false);
    }
    void abre(bool compleja)
    {
        favl_cierra_fichero();
        UnidadPrueba::escribe(unidad.en("ARMVIGAS.DAT"), fichero(compleja));
        ASSERT_EQ(favl_abre_ruta("\\ARMVIGAS.DAT"), 1);
    }
    // Frame 1 of group 0 listed in full from the older file: bars only, or
    // the required reinforcement too.
    BOOL listado(int32_t pos, BOOL armado_solo = FALSO, uint16_t lineas = 66)
    {
        unidad.pon("SI_BASIC", "1");
        datos_ = vimpr_datos_t{};
        vimpr_salida_t *salida = vimpr_abre_salida("\\LISTADO.TXT", &datos_);
        datos_.lineasPag = lineas;
        fdl_asigna_datos_impresion(&datos_);
        EXPECT_EQ(ilja_abre(salida, FALSO), 1);
        const BOOL r = ilja_imprime_portico(1, 0, pos, CIERTO, !armado_solo, !armado_solo, !armado_solo, !armado_solo,
                                            FALSO, FALSO, 1);
        ilja_cierra();
        unidad.quita("SI_BASIC");
        return r;
    }
    // The texts of the boxes of a test run (VELKTEST) f left in the log.
    std::vector<std::string> registro(const std::function<void()> &f)
    {
        unidad.pon("VELKTEST", "1");
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        f();
        unidad.quita("VELKTEST");
        const std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::vector<std::string> r;
        for (size_t i = log.find("MENSAJE:"); i != std::string::npos; i = log.find("MENSAJE:", i + 1))
            r.push_back(log.substr(i, log.find("MENSAJE:", i + 1) - i));
        return r;
    }
};

TEST_F(ListadoBasico, VanosDelFicheroAntiguo)
{
    abre(true);
    prueba_tramo_laj_t t1 = tramo1(), t2 = tramo1();
    t1.long_cm = t2.long_cm = 500;
    EXPECT_TRUE(listado(resultados({t1, t2}), CIERTO));
    const std::string l = UnidadPrueba::lee(unidad.en("LISTADO.TXT"));
    // span 1, by hand from the sectors: 2 x 12 of 1.50 m at the left of
    // N1, 3 x 20 the span's 5.00 m, 10 hoops of 8 every 15 cm over 1.50 m
    EXPECT_NE(linea(l, "2R12 1.50"), "") << l;
    EXPECT_NE(linea(l, "N1 ").find("N2"), std::string::npos);
    EXPECT_NE(linea(l, "        3R20").find("L=5.00"), std::string::npos);
    EXPECT_NE(l.find("10E R8 c/15 L=1.50"), std::string::npos);
    // span 2: its zones do not fit the span: the complex note
    const size_t tramo2 = l.find("Tramo  2");
    ASSERT_NE(tramo2, std::string::npos);
    EXPECT_NE(l.find("ARMADURA COMPLEJA", tramo2), std::string::npos);
    EXPECT_EQ(l.find("ARMADURA COMPLEJA"), l.find("ARMADURA COMPLEJA", tramo2));
}

// In an area language the required reinforcement is value / fyd; a span
// whose design strength is 0 stops the listing there with message 236.
TEST_F(ListadoBasico, ModoAreaYResistenciaNula)
{
    prueba_tramo_laj_t t1 = tramo1(), t2 = tramo1();
    t1.fydA = 2000;
    t2.fydB = 0;
    const int32_t pos = resultados({t1, t2});
    definicion("LIS", "BR", nullptr);
    definicion("MSG", "BR", nullptr);   // the floor texts of the language
    internacional_t br = Internacional;
    br.idioma = 6;   // BR
    progEje = PUNIDIR;   // the floor program's texts and catalog
    def_asigna_internacional(&br);
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    const auto inf = registro([&] { EXPECT_FALSE(listado(pos)); });
    internacional_t sp = Internacional;
    sp.idioma = 1;
    def_asigna_internacional(&sp);
    msg_selecciona_catalogo(NULL, 1);
    progEje = 0;
    const std::string l = UnidadPrueba::lee(unidad.en("LISTADO.TXT"));
    EXPECT_NE(linea(l, "A.sup. ").find("     2.00     1.00"), std::string::npos) << l;   // 4000 / 2000, 2000 / 2000
    EXPECT_NE(l.find("Tramo  1"), std::string::npos);
    EXPECT_EQ(l.find("Tramo  2"), std::string::npos);
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("resistencia de c"), std::string::npos) << inf[0];
}

// The beam-label sheets' record: beam 1 of the stored frame, and of the
// older file under SI_BASIC; a beam beyond the frame is not there.
TEST_F(ListadoBasico, RegistroDeLaEtiquetaDeViga)
{
    porticos();
    etv_t e{};
    ASSERT_TRUE(ilj_rellena_etiqueta(&e, 1, 1, 1));
    EXPECT_STREQ(e.nombreOrigen, "P1");
    EXPECT_STREQ(e.nombreExtremo, "P2");
    EXPECT_EQ(e.ancho, 30);
    EXPECT_EQ(e.canto, 60);
    EXPECT_EQ(e.longitud, 400);
    EXPECT_EQ(e.inferiores[0].numero, 1);
    EXPECT_EQ(e.inferiores[0].diametro, 3);
    EXPECT_EQ(e.inferiores[0].longitud, 370);
    EXPECT_EQ(e.estribos[0].ramas[1], 7);
    EXPECT_EQ(e.estribos[0].separacion, 15);
    EXPECT_EQ(e.estribos[0].longitud, 105);
    EXPECT_FALSE(ilj_rellena_etiqueta(&e, 1, 1, 3));
    EXPECT_FALSE(ilj_rellena_etiqueta(&e, 2, 1, 1));
    unidad.pon("SI_BASIC", "1");
    etv_t b{};
    ASSERT_TRUE(ilj_rellena_etiqueta(&b, 1, 0, 1));
    EXPECT_STREQ(b.nombreOrigen, "N1");
    EXPECT_EQ(b.negativosIzq[0].numero, 2);
    EXPECT_EQ(b.negativosIzq[0].diametro, 1);
    EXPECT_EQ(b.negativosIzq[0].longitud, 150);
    EXPECT_EQ(b.inferiores[0].numero, 3);
    EXPECT_EQ(b.inferiores[0].longitud, 500);
    EXPECT_EQ(b.estribos[0].ramas[1], 10);
    EXPECT_EQ(b.aviso, 0);
    abre(true);
    etv_t c{};
    ASSERT_TRUE(ilj_rellena_etiqueta(&c, 1, 0, 2));
    EXPECT_EQ(c.aviso, 1);   // its stirrup zones do not fit the span
    EXPECT_FALSE(ilj_rellena_etiqueta(&c, 1, 0, 3));
    unidad.quita("SI_BASIC");
}

// A job without its results file: reported when the listing opens, and
// the frame lists nothing and answers that the run ends.
TEST_F(ListadoBasico, SinFicheroDeResultados)
{
    const auto inf = registro([&] { EXPECT_FALSE(listado(2)); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("CASA.Q8E no tiene resultados de vigas"), std::string::npos) << inf[0];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("LISTADO.TXT")).find("PORTICO"), std::string::npos);
}

// A results file that counts a span more than the frame: reported once,
// the two spans both hold printed, the listing goes on.
TEST_F(ListadoBasico, ResultadosConUnTramoMasQueElPortico)
{
    const int32_t pos = resultados({tramo1(), tramo1(), tramo1()});
    const auto inf = registro([&] { EXPECT_TRUE(listado(pos)); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("3 tramos en los resultados y 2 en su armado"), std::string::npos) << inf[0];
    const std::string l = UnidadPrueba::lee(unidad.en("LISTADO.TXT"));
    EXPECT_NE(l.find("Tramo  2"), std::string::npos);
    EXPECT_EQ(l.find("Tramo  3"), std::string::npos);
}

// A span block higher than the page: the user is told which span did not
// fit and that the listing stopped; the frame answers that it stopped.
TEST_F(ListadoBasico, PaginaCortaParaElTramo)
{
    const int32_t pos = resultados({tramo1(), tramo1()});
    const auto inf = registro([&] { EXPECT_FALSE(listado(pos, FALSO, 20)); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("El tramo 1 del portico 1 (grupo 0)"), std::string::npos) << inf[0];
    EXPECT_NE(inf[0].find("se detiene"), std::string::npos);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("LISTADO.TXT")).find("Tramo  1"), std::string::npos);
}

/* ---------------------------------------------------------------- the reduced form's lines */

// The moment points with the extremes placed (the line without the
// extremes option): the left negative and positive moments nearest to one
// point go to points 0 and 1; a span moment and a left negative moment
// both nearest to point 0 leave the negative one at point 0.
TEST_F(ListadoVigas, PuntosDelMomentoReducido)
{
    struct Caso {
        const char *nombre;
        float neg_org[2], pos_org[2], vano[2];
        int punto[2];        // points to look at
        double valor[2];     // t m
        double posicion[2];  // m
    };
    const Caso casos[] = {
        {"negativo y positivo en un punto", {-300000, 0.1f}, {200000, 0.2f}, {100000, 3.0f}, {0, 1}, {-3.0, 2.0},
         {0.1, 0.2}},
        {"vano y negativo junto al punto 0", {-500000, 0.0f}, {0, 5.0f}, {400000, 0.1f}, {0, 0}, {-5.0, -5.0},
         {0.0, 0.0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        tramo_laj_t t{};
        t.long_cm = 600;
        t.m_neg_org = {c.neg_org[0], c.neg_org[1]};
        t.m_pos_org = {c.pos_org[0], c.pos_org[1]};
        t.m_vano = {c.vano[0], c.vano[1]};
        t.m_neg_ext = {0, 6.0f};
        t.m_pos_ext = {0, 6.0f};
        double v[7], p[7];
        iljr_puntos_momento(&t, CIERTO, v, p);
        for (int k = 0; k < 2; k++) {
            EXPECT_NEAR(v[c.punto[k]], c.valor[k], 1e-9) << k;
            EXPECT_NEAR(p[c.punto[k]], c.posicion[k], 1e-6) << k;
        }
    }
}

// Without the stirrup entry the bottom bar line of a span with stirrups is
// still ended: the next line starts on a line of its own.
TEST_F(ListadoVigas, ReducidoSinEntradaDeEstribos)
{
    porticos();
    const int32_t pos = resultados({tramo1(), tramo2()});
    definicion("LIR", "SP", [](std::string &t) {
        const size_t i = t.find(".34\r\n");
        const size_t j = t.find(".35\r\n");
        t.erase(i, j - i);
    });
    const std::string l = lista(CIERTO, pos);
    EXPECT_NE(l.find("       Inf.  1R20 L=3.70\r\n\r\n       Tramo  2"), std::string::npos) << l;
}

}  // namespace
