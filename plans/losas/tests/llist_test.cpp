// Tests of the slab result listings on the slab files of a small job
// (prueba_ldib.h) laid out as the listings' floor job: group 1 of one floor
// with a solid mesh at x 10, group 2 of three floors with a waffle mesh at
// x 20 whose second slab is not calculated, the foundation's mesh at 0.
// The node values are the test writer's closed forms, worked by hand here:
//   displacement c of record r, floor p, hypothesis h:
//       -(0.0001 (r + 1) + 0.00001 h + 0.001 p) (c + 1)   (listed x 1000)
//   force c of absolute mesh m:  (m + 1) + 0.5 r + 0.25 h + 10 p + 0.125 c
// and two combinations, H0 and H1 + H2.
#include "llist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../floorprog/tests/cajas_dialogo.h"
#include "dlgllist.h"
#include "dlgscrol.h"
#include "dlr.h"
#include "impresio.h"
#include "ldib.h"
#include "llrec.h"
#include "losalist.h"
#include "losarect.h"
#include "obranom.h"
#include "obrapath.h"
#include "oplistad.h"
#include "oplserv.h"
#include "prueba_ldib.h"
#include "prueba_obra_casa.h"
#include "prueba_pantalla_planta.h"
#include "bucledlg.h"
#include "popupitm.h"
#include "recurgen.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

std::string s_visto;   // the listing the box showed

prueba_ldib_t obra_listados()
{
    prueba_ldib_t d;
    d.plantas = {1, 1, 3};
    prueba_ldib_malla_t cim, maciza, reti;
    cim.balasto = 20000.0;
    maciza.baseX = 10.0;
    reti.tipo = 'R', reti.baseX = 20.0, reti.nx = 7, reti.ny = 7, reti.segundaCalculada = false;
    d.mallas = {{cim}, {maciza}, {reti}};
    return d;
}

class ListadosLosas : public PruebaObraCasa {
protected:
    CoefsComb coefs = {};
    double coef[6] = {1, 0, 0, 0, 1, 1};   // combinations: H0; H1 + H2
    int32_t unidades_ = 1;

    void SetUp() override
    {
        PruebaObraCasa::SetUp();
        prueba_ldib_graba(vdefObra.nombre, obra_listados());
        vdefObra.titulo_1 = cad_duplica("Casa");
        coefs.numero = 2, coefs.coef = coef, coefs.numHipTotal = 3, coefs.numHipTipo[0] = 3;
        opl_registra_servicios(NULL);
        unidades_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        res_InicRecursos(NULL, 1);   // the language of the sets read
    }
    void TearDown() override
    {
        Internacional.sistema_unidades = unidades_;
        res_ReiniciaModulo();
        di_PonObservadorListado(NULL);
        dlgllist_pon_observador(NULL);
        opl_registra_servicios(NULL);
        ldib_cierra_ficheros();
        im_Reinicia();
        PruebaObraCasa::TearDown();
    }
    // A listing written by escribe on a file, printed as text.
    template <typename F> std::string texto(F escribe)
    {
        listado_t *l = vlist_abre_listado("\\LOSAS.LST", VELKLIST_COMPRIMIDO_SEGUN_ANCHO);
        EXPECT_NE(l, nullptr);
        escribe(l);
        vlist_cierra_listado(l);
        vimpr_datos_t d;
        vimpr_salida_t *s = vimpr_abre_salida("\\LOSAS.TXT", &d);
        d = {200, 160, 0, 0, 0, 0};
        EXPECT_TRUE(im_ImprimeFichero(s, &d, "\\LOSAS.LST", CIERTO));
        return UnidadPrueba::lee(unidad.en("LOSAS.TXT"));
    }
    std::string planta(uint16_t p, bool desplazamientos, bool porHipotesis)
    {
        EXPECT_TRUE(ldib_abre_ficheros(vdefObra.nombre, CIERTO, NULL));
        return texto([&](listado_t *l) {
            if (desplazamientos) llist_desplazamientos_planta(l, &vdefObra, p, porHipotesis ? CIERTO : FALSO, &coefs);
            else llist_esfuerzos_planta(l, &vdefObra, p, porHipotesis ? CIERTO : FALSO, &coefs);
        });
    }
};

// The line of the text holding every piece, in order; "" when none does.
std::string linea_con(const std::string &t, const std::vector<std::string> &piezas)
{
    size_t i = 0;
    while (i < t.size()) {
        size_t f = t.find('\n', i);
        if (f == std::string::npos) f = t.size();
        const std::string l = t.substr(i, f - i);
        size_t p = 0;
        bool todas = true;
        for (const std::string &s : piezas) {
            p = l.find(s, p);
            if (p == std::string::npos) {
                todas = false;
                break;
            }
            p += s.size();
        }
        if (todas) return l;
        i = f + 1;
    }
    return "";
}

// Floor 1's first node in x then y is grid (1, 1) of the solid mesh, plan
// (10.5, 0.5), record 0: its hypotheses give -0.1, -0.11, -0.12 mm (x (c+1)),
// so H0 -0.1 and H1 + H2 -0.23: the maximum, the minimum and the range.
TEST_F(ListadosLosas, DesplazamientosEnvolventesAMano)
{
    const std::string t = planta(1, true, false);
    EXPECT_NE(t.find(msg_texto(LLIST_CATALOGO, 1412)), std::string::npos) << t;
    EXPECT_NE(linea_con(t, {"10.500", "0.500", "M\xA0ximo", "-0.1000", "-0.2000", "-0.3000"}), "") << t;
    EXPECT_NE(linea_con(t, {"M\xA1nimo", "-0.2300", "-0.4600", "-0.6900"}), "") << t;
    EXPECT_NE(linea_con(t, {"Diferencia", "0.1300", "0.2600", "0.3900"}), "") << t;
    // the heads: "Desplazamiento Z", "Giro X", "Giro Y" expanded from the catalog
    EXPECT_NE(linea_con(t, {"Desplazamiento Z", "Giro X", "Giro Y"}), "") << t;
    // sorted by x then y: (10.5, 0.5) before (10.5, 1.0) before (11.0, 0.5)
    const size_t a = t.find("10.500"), b = t.find("1.000", a), c = t.find("11.000");
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(b, c) << t;
    // the solid mesh's 15 calculated nodes, none of the waffle's
    EXPECT_EQ(t.find("20.500"), std::string::npos) << t;
}

// Per hypothesis: one line each of the three, numbered from 1.
TEST_F(ListadosLosas, DesplazamientosPorHipotesis)
{
    const std::string t = planta(1, true, true);
    EXPECT_NE(linea_con(t, {"10.500", "0.500", "1", "-0.1000", "-0.2000", "-0.3000"}), "") << t;
    EXPECT_NE(linea_con(t, {"2", "-0.1100", "-0.2200", "-0.3300"}), "") << t;
    EXPECT_NE(linea_con(t, {"3", "-0.1200", "-0.2400", "-0.3600"}), "") << t;
    EXPECT_EQ(t.find("M\xA0ximo"), std::string::npos) << t;
}

// Floor 3 is the second floor of group 2: the waffle mesh's values of floor
// index 1 (+0.001 m), its first slab only.
TEST_F(ListadosLosas, PlantaDentroDeSuGrupo)
{
    const std::string t = planta(3, true, true);
    EXPECT_NE(linea_con(t, {"20.500", "0.500", "1", "-1.1000", "-2.2000", "-3.3000"}), "") << t;
    EXPECT_EQ(t.find("10.500"), std::string::npos) << t;
    // grid x 4 and beyond is the second slab, not calculated: x 22.0 never listed
    EXPECT_EQ(t.find("22.000"), std::string::npos) << t;
    EXPECT_NE(t.find("21.500"), std::string::npos) << t;
}

// Forces of mesh 1, record 0: H0 2 + 0.125 c, H1 2.25 + .., H2 2.5 + ..;
// combined 2.0 and 4.75 + 0.25 c.  Unit system 2 multiplies by 9.81.
TEST_F(ListadosLosas, EsfuerzosEnLosDosSistemasDeUnidades)
{
    std::string t = planta(1, false, false);
    EXPECT_NE(linea_con(t, {"10.500", "0.500", "M\xA0ximo", "4.7500", "5.0000", "5.2500", "5.5000", "5.7500"}), "")
        << t;
    EXPECT_NE(linea_con(t, {"M\xA1nimo", "2.0000", "2.1250", "2.2500", "2.3750", "2.5000"}), "") << t;
    EXPECT_NE(linea_con(t, {"Cortante X", "Cortante Y", "Momento X", "Momento Y", "Momento XY"}), "") << t;
    Internacional.sistema_unidades = 2;
    t = planta(1, false, false);
    EXPECT_NE(linea_con(t, {"10.500", "0.500", "M\xA0ximo", "46.5975"}), "") << t;
    EXPECT_NE(linea_con(t, {"M\xA1nimo", "19.6200"}), "") << t;
    EXPECT_NE(linea_con(t, {"Diferencia", "26.9775"}), "") << t;
}

// The whole body: the units line, one table a floor of the range, each
// titled with its floor's name.
TEST_F(ListadosLosas, CuerpoDelRangoDePlantas)
{
    datosCalc_t datos{};
    ASSERT_TRUE(ldib_abre_ficheros(vdefObra.nombre, CIERTO, NULL));
    datos = *ldib_datos_calculo();
    ldib_cierra_ficheros();
    const std::string t = texto([&](listado_t *l) {
        EXPECT_TRUE(llist_escribe(l, &vdefObra, &datos, LLIST_DESPLAZAMIENTOS, 1, 2, CIERTO));
    });
    EXPECT_NE(t.find(msg_texto(LLIST_CATALOGO, 1135)), std::string::npos) << t;
    char *n1 = obra_nombre_planta(&vdefObra, 1), *n2 = obra_nombre_planta(&vdefObra, 2);
    EXPECT_NE(t.find(n1), std::string::npos) << t;
    EXPECT_NE(t.find(n2), std::string::npos) << t;
    cad_libera(n1), cad_libera(n2);
    EXPECT_NE(t.find("10.500"), std::string::npos) << t;   // floor 1
    EXPECT_NE(t.find("20.500"), std::string::npos) << t;   // floor 2
    EXPECT_NE(linea_con(t, {"20.500", "0.500", "1", "-0.1000"}), "") << t;   // floor 2: index 0 of group 2
}

/* ---------------------------------------------------------------- the floor-range dialog */

struct Eleccion {
    int16_t item, indice;
};
std::vector<Eleccion> s_elecciones;
int16_t s_respuesta = 1;
bool s_marcar = false;

int16_t elige(qdlog dlg, qevt)
{
    for (const Eleccion &e : s_elecciones) dlgllist_elige(dlg, e.item, e.indice);
    if (s_marcar) dlg_MarcaItem(dlg_GetItem(dlg, DLGLLIST_IT_POR_HIPOTESIS), CIERTO);
    dlg_TerminaDlog(s_respuesta);
    return 1;
}

TEST_F(ListadosLosas, DialogoDeRangoDePlantas)
{
    dlgllist_pon_observador(elige);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    res_InicRecursos(NULL, 1);   // the language of the sets read (the screen starts them anew)
    struct Caso {
        std::vector<Eleccion> elecciones;
        int16_t respuesta;
        int esperado;
        uint16_t primera, ultima;
    } casos[] = {
        {{}, 1, 1, 0, 4},                                          // as offered
        {{{DLGLLIST_IT_ULTIMA, 0}, {DLGLLIST_IT_PRIMERA, 0}}, 1, 1, 4, 4},   // the highest, then its first entry: one floor
        {{{DLGLLIST_IT_PRIMERA, 2}}, 1, 1, 2, 4},                  // 4, 3, [2], 1, 0
        {{{DLGLLIST_IT_ULTIMA, 1}, {DLGLLIST_IT_PRIMERA, 0}}, 1, 1, 3, 3},
        {{{DLGLLIST_IT_PRIMERA, 4}, {DLGLLIST_IT_ULTIMA, 3}}, 1, 1, 0, 1},
        {{{DLGLLIST_IT_PRIMERA, 9}}, 1, 1, 0, 4},                  // past the list: nothing chosen
        {{{DLGLLIST_IT_PRIMERA, 1}}, 0, 0, 7, 7},                  // cancelled: unchanged
    };
    for (const Caso &c : casos) {
        s_elecciones = c.elecciones, s_respuesta = c.respuesta, s_marcar = c.respuesta == 1;
        uint16_t primera = c.respuesta == 1 ? 0 : 7, ultima = c.respuesta == 1 ? 4 : 7;
        BOOL porHip = FALSO;
        EXPECT_EQ(dlgllist_rango_plantas("Plantas", 4, &vdefObra, &primera, &ultima, &porHip), c.esperado);
        EXPECT_EQ(primera, c.primera);
        EXPECT_EQ(ultima, c.ultima);
        EXPECT_EQ(porHip, c.respuesta == 1 ? CIERTO : FALSO);
    }
    pantalla_planta_cierra(&pantalla);
}

/* ---------------------------------------------------------------- rectangular slabs */

void graba_llr(uint16_t malla, const std::vector<llr_datos_t> &entradas)
{
    FILE *f = llr_abre_fichero(vdefObra.nombre, malla, "wb");
    ASSERT_NE(f, nullptr);
    llr_graba_cabecera(f, (uint16_t)entradas.size());
    for (const llr_datos_t &d : entradas) llr_graba_datos(&d, f);
    llr_cierra_fichero(f);
}

llr_datos_t entrada(uint16_t grupo, uint16_t losa, char HoV, double ini, double fin, double D, double E, double F,
                    double G)
{
    llr_datos_t d{};
    d.grupo = grupo, d.losa = losa, d.HoV = HoV, d.canto = 0.25, d.abscIni = ini, d.abscFin = fin;
    d.momNegIni = D, d.momPos = E, d.momNegFin = F, d.momNegCentro = G;
    return d;
}

class LosasRectangulares : public ListadosLosas {
protected:
    void SetUp() override
    {
        ListadosLosas::SetUp();
        graba_llr(0, {});
        // slab 3 written V first: sorted H before V; slab 1 before slab 3
        graba_llr(1, {entrada(1, 3, 'V', 0.5, 1.5, 2.0, 3.0, 1.0, 1.5), entrada(1, 3, 'H', 10.5, 12.5, 4.0, 5.0, 6.0, 5.0),
                      entrada(1, 1, 'H', 10.0, 11.0, 1.25, 1.5, 1.75, 1.75), entrada(1, 1, 'V', 0.0, 2.0, 1.0, 1.0, 1.0, 0.0)});
        graba_llr(2, {});
    }
    std::string cuerpo()
    {
        std::vector<dlr_entrada_t> e;
        EXPECT_TRUE(ldib_abre_ficheros(vdefObra.nombre, CIERTO, NULL));
        EXPECT_TRUE(llrec_hay_datos(vdefObra.nombre, 2));
        EXPECT_TRUE(llrec_lee_entradas(vdefObra.nombre, 2, &e));
        return texto([&](listado_t *l) { llrec_escribe(l, &vdefObra, 2, e); });
    }
};

TEST_F(LosasRectangulares, PorGruposConSusPares)
{
    const std::string t = cuerpo();
    // slab 1: x 10 to 11 (depth 0.25), y 0 to 2; D 1.25 under G 1.75 is "--", F equal to G is listed
    EXPECT_NE(linea_con(t, {"x:  10.000 o  11.000", "0.25", "--", "1.5000", "1.7500"}), "") << t;
    EXPECT_NE(linea_con(t, {"y:   0.000 o   2.000", "1.0000", "1.0000", "1.0000"}), "") << t;
    // slab 3: H's D 4 < G 5 and V's F 1 < G 1.5 are "--"; E is never
    EXPECT_NE(linea_con(t, {"x:  10.500 o  12.500", "0.25", "--", "5.0000", "6.0000"}), "") << t;
    EXPECT_NE(linea_con(t, {"y:   0.500 o   1.500", "2.0000", "3.0000", "--"}), "") << t;
    EXPECT_LT(t.find("10.000"), t.find("10.500")) << t;   // slab 1 first
    // group 2 has no pair: its name and the text; the foundation prints nothing
    char *g2 = obra_nombre_grupo_o_cimentacion(&vdefObra, 2), *g0 = obra_nombre_grupo_o_cimentacion(&vdefObra, 0);
    EXPECT_NE(t.find(g2), std::string::npos) << t;
    EXPECT_NE(t.find(msg_texto(LLREC_CATALOGO, 1545)), std::string::npos) << t;
    EXPECT_EQ(t.find(g0), std::string::npos) << t;
    cad_libera(g2), cad_libera(g0);
}

// Damaged data: a mesh's file missing, of the old form, cut short, or with
// an entry twice; each refused with its reason, nothing listed.
TEST_F(LosasRectangulares, DatosQueNoSeListan)
{
    unidad.pon("VELKTEST", "1");   // the one-button reports go to the message log
    auto registro = [&] { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")); };
    ASSERT_TRUE(ldib_abre_ficheros(vdefObra.nombre, CIERTO, NULL));
    char *ruta = dlr_nombre_fichero(vdefObra.nombre, 2);
    vdir_borra_fichero(ruta);
    EXPECT_FALSE(dlr_existe_fichero(vdefObra.nombre, 2));
    EXPECT_FALSE(llrec_hay_datos(vdefObra.nombre, 2));
    EXPECT_TRUE(llrec_hay_datos(vdefObra.nombre, 1));   // groups 0 and 1 only
    // the old form: a count with no mark
    const uint8_t viejo[2] = {0, 0};
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sis, sizeof sis);
    UnidadPrueba::escribe(sis, std::string((const char *)viejo, 2));
    EXPECT_FALSE(llrec_hay_datos(vdefObra.nombre, 2));
    graba_llr(2, {});
    EXPECT_TRUE(llrec_hay_datos(vdefObra.nombre, 2));
    std::vector<dlr_entrada_t> e;
    graba_llr(2, {entrada(2, 0, 'H', 0, 1, 1, 1, 1, 0), entrada(2, 0, 'H', 0, 1, 1, 1, 1, 0)});
    EXPECT_FALSE(llrec_lee_entradas(vdefObra.nombre, 2, &e));
    EXPECT_TRUE(e.empty());
    EXPECT_NE(registro().find("LLR002.DAT: la losa 0 del grupo 2 tiene dos entradas"), std::string::npos) << registro();
    // one record cut short: the header's count passes the file
    graba_llr(2, {entrada(2, 0, 'H', 0, 1, 1, 1, 1, 0)});
    std::string b = UnidadPrueba::lee(sis);
    UnidadPrueba::escribe(sis, b.substr(0, b.size() - 3));
    EXPECT_FALSE(llrec_hay_datos(vdefObra.nombre, 2));
    EXPECT_FALSE(llrec_lee_entradas(vdefObra.nombre, 2, &e));
    EXPECT_NE(registro().find("LLR002.DAT"), std::string::npos) << registro();
    cad_libera(ruta);
}

/* ---------------------------------------------------------------- the listings box's rows */

// The box's rows run the listings on the program's job: the floor range
// asked, the listing shown in the listing box and its work file deleted.
TEST_F(LosasRectangulares, FilasDelCuadroDeListados)
{
    losalist_registra();
    const opl_servicios_t *s = opl_servicios();
    ASSERT_NE(s->losas_alineaciones, nullptr);
    EXPECT_TRUE(s->losas_resultados_completos(&vdefObra));
    datosCalc_t datos{};
    ASSERT_TRUE(ldib_abre_ficheros(vdefObra.nombre, CIERTO, NULL));
    datos = *ldib_datos_calculo();
    ldib_cierra_ficheros();
    datosCalc_t *propios = vdefObra.datosCalc;
    vdefObra.datosCalc = &datos;
    s_elecciones = {{DLGLLIST_IT_PRIMERA, 4}, {DLGLLIST_IT_ULTIMA, 3}}, s_respuesta = 1, s_marcar = true;   // floors 0..1
    dlgllist_pon_observador(elige);
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        char *r = opath_fichero_tmp(vdefObra.nombre, "X");
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(r, sis, sizeof sis);
        cad_libera(r);
        std::error_code e;
        for (const auto &f : std::filesystem::directory_iterator(std::filesystem::path(sis).parent_path(), e)) {
            const std::string n = f.path().filename().string();
            if (n.rfind("LN", 0) == 0 || n.rfind("LR", 0) == 0) s_visto = UnidadPrueba::lee(f.path());
        }
        return 1;
    });
    unidad.pon("VELKTEST", "1");
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    res_InicRecursos(NULL, 1);   // the language of the sets read (the screen starts them anew)
    struct Caso {
        int codigo;
        uint16_t titulo;
        const char *dato;
    } casos[] = {{17, 1408, "10.500"}, {18, 1409, "10.500"}, {20, 1536, "10.000"}};
    cajas_abre();   // the print choice after the listing box answered with Return
    for (const Caso &c : casos) {
        s_visto.clear();
        EXPECT_EQ(opl_ejecuta_listado(c.codigo, 0, nullptr), 0) << c.codigo;
        EXPECT_NE(s_visto.find(msg_texto(LLIST_CATALOGO, c.titulo)), std::string::npos) << c.codigo << s_visto;
        EXPECT_NE(s_visto.find(c.dato), std::string::npos) << c.codigo << s_visto;
    }
    cajas_cierra();
    pantalla_planta_cierra(&pantalla);
    // no work file left behind
    char *r = opath_fichero_tmp(vdefObra.nombre, "X");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(r, sis, sizeof sis);
    cad_libera(r);
    std::error_code e;
    for (const auto &f : std::filesystem::directory_iterator(std::filesystem::path(sis).parent_path(), e)) {
        const std::string n = f.path().filename().string();
        EXPECT_FALSE(n.rfind("LN", 0) == 0 || n.rfind("LR", 0) == 0) << n;
    }
    vdefObra.datosCalc = propios;
}

}  // namespace
