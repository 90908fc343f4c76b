// Tests of the beam errors: the proposals of every kind against hand
// values, the records that cannot be computed, then on the test job (group
// 2: P1-A-P2, P2-D-P3, P3-B-P4, P4-P1, A-C-B, C-D, all 0.30 wide) the search
// of the next beam with errors, the walk through dialog 211 driven by its
// items, the sizes it applies through the width change and the depth,
// with the undo stack balanced, and the walk after an edit that re-cuts
// the beam.
#include "oeav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "prueba_revision_vigas.h"
#include "convers.h"
#include "dialogos.h"
#include "eav.h"
#include "mv.h"
#include "murobra.h"
#include "listaitm.h"
#include "prueba_pantalla_planta.h"
#include "rvserv.h"
#include "undoredo.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "vigcota.h"

namespace {

errAV_t error(uint16_t viga, uint8_t codigo, double valor, uint8_t aux = 0)
{
    errAV_t e{};
    e.viga = viga;
    e.codigo = codigo;
    e.valor = valor;
    e.valorAuxiliar = aux;
    return e;
}

struct Caso {
    const char *que;
    int16_t b, h;
    BOOL descolgada;
    double alaIzq, alaDer;
    BOOL tInv;
    errAV_t e;
    int16_t anchoNec, cantoNec, anchoProp, cantoProp;
    BOOL sinCalculo;
};

// b and h in cm, covers 4 (top) and 5 (bottom).
TEST(PropuestasErroresVigas, CadaTipoDaSusMedidasRedondeadasACinco)
{
    const Caso casos[] = {
        {"3: 30.01 cm sube a 35", 30, 50, FALSO, 0, 0, FALSO, error(1, 3, 46 * 30.01), 35, 50, 30, 50, FALSO},
        {"3: 30 cm justos quedan", 30, 50, FALSO, 0, 0, FALSO, error(1, 3, 46 * 30.0), 30, 50, 30, 50, FALSO},
        // E 1656/46 = 36 -> 40; B 55.2 + 4 -> 60; D 30 sqrt(1.2) = 32.9 -> 35;
        // C 1656/35 + 4 = 51.3 -> 55
        {"3 descolgada", 30, 50, CIERTO, 0, 0, FALSO, error(1, 3, 1656), 40, 60, 35, 55, FALSO},
        // d 36: E 60; B sqrt(2592) + 4 = 54.9 -> 55; D 30 cbrt(2) = 37.8 -> 40;
        // C sqrt(1944) + 4 = 48.1 -> 50
        {"5 descolgada", 30, 40, CIERTO, 0, 0, FALSO, error(1, 5, 36.0 * 36 * 60), 60, 55, 40, 50, FALSO},
        {"6 plana", 20, 50, FALSO, 0, 0, FALSO, error(1, 6, 46.0 * 46 * 22), 25, 50, 20, 50, FALSO},
        // 60 deep, 4 cm cover: 5 layers, (0.50 - 0.052) / 5 + 0.052 = 0.1416 -> 15
        {"7: capas de un canto de 60", 10, 60, FALSO, 0, 0, FALSO, error(1, 7, 0.50), 15, 60, 10, 60, FALSO},
        {"12: por debajo de 40 sin capas", 10, 35, FALSO, 0, 0, FALSO, error(1, 12, 0.22), 25, 35, 10, 35, FALSO},
        // the bottom cover 5 and the flanges taken off unless inverted:
        // 0.70 - 0.20 = 0.50, trunc(0.2 0.55 / 0.025) + 1 = 5 -> 15
        {"13: alas fuera", 10, 60, FALSO, 0.1, 0.1, FALSO, error(1, 13, 0.70), 15, 60, 10, 60, FALSO},
        {"8: v / h^3", 30, 50, FALSO, 0, 0, FALSO, error(1, 8, 125000.0 * 40), 40, 50, 30, 50, FALSO},
        // W 30, web 30: E 50 + 30 = 80; B 2000/30 -> 70; D sqrt(2000/1200) 30 + 30
        // = 68.7 -> 70; C 2000 / 40 = 50
        {"32: con alas", 60, 40, CIERTO, 0.15, 0.15, FALSO, error(1, 32, 2000), 80, 70, 70, 50, FALSO},
        {"45: 0.13 -> 200", 30, 50, FALSO, 0, 0, FALSO, error(1, 45, 0.13), 200, 50, 30, 50, FALSO},
        {"45: 0.1299 -> 150", 30, 50, FALSO, 0, 0, FALSO, error(1, 45, 0.1299), 150, 50, 30, 50, FALSO},
        {"46: el canto", 30, 50, CIERTO, 0, 0, FALSO, error(1, 46, 62), 30, 65, 30, 65, FALSO},
        {"55: ancho y canto", 30, 50, CIERTO, 0, 0, FALSO, error(1, 55, 0.42, 70), 45, 70, 45, 70, FALSO},
        {"1 no propone", 30, 50, CIERTO, 0, 0, FALSO, error(1, 1, 1e6), 30, 50, 30, 50, FALSO},
        {"sin canto no propone", 30, 0, FALSO, 0, 0, FALSO, error(1, 3, 1e6), 30, 0, 30, 0, FALSO},
        // records that cannot be computed propose the current size
        {"canto no mayor que el recubrimiento", 30, 4, CIERTO, 0, 0, FALSO, error(1, 3, 500), 30, 4, 30, 4, CIERTO},
        {"5 con valor negativo", 30, 50, CIERTO, 0, 0, FALSO, error(1, 5, -3), 30, 50, 30, 50, CIERTO},
        {"33 sin alma", 30, 50, CIERTO, 0.15, 0.15, FALSO, error(1, 33, 900), 30, 50, 30, 50, CIERTO},
        {"45 de 0.16", 30, 50, FALSO, 0, 0, FALSO, error(1, 45, 0.16), 30, 50, 30, 50, CIERTO},
        // a huge requirement stays a valid size
        {"3 desmesurado", 30, 50, FALSO, 0, 0, FALSO, error(1, 3, 1e9), OEAV_MEDIDA_MAXIMA, 50, 30, 50, FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<const errAV_t *> v{&c.e};
        const oeav_propuestas_t p = oeav_calcula_propuestas(c.b, c.h, c.descolgada, c.alaIzq, c.alaDer, c.tInv, 4, 5, v);
        EXPECT_EQ(p.anchoNec, c.anchoNec);
        EXPECT_EQ(p.cantoNec, c.cantoNec);
        EXPECT_EQ(p.anchoProp, c.anchoProp);
        EXPECT_EQ(p.cantoProp, c.cantoProp);
        EXPECT_EQ(p.sinCalculo, c.sinCalculo);
    }
}

TEST(PropuestasErroresVigas, VariosErroresTomanElMayor)
{
    const errAV_t a = error(1, 3, 46 * 38.0), b = error(1, 46, 62), c = error(1, 5, -1);
    const oeav_propuestas_t p = oeav_calcula_propuestas(30, 50, CIERTO, 0, 0, FALSO, 4, 5, {&a, &b, &c});
    EXPECT_EQ(p.anchoNec, 40);
    EXPECT_EQ(p.cantoNec, 65);
    EXPECT_TRUE(p.sinCalculo);   // the third one, while the others still propose
    EXPECT_EQ(oeav_redondea_medida(NAN), 0);
    EXPECT_EQ(oeav_redondea_medida(-7), 0);
    EXPECT_EQ(oeav_redondea_medida(0.2), 5);
}

/* ---------------------------------------------------------------- on the test job */

// The dialog's answers: per run, the items clicked and texts typed, then
// the end (1 accepted, 0 cancelled); the beam numbers it showed.
struct Paso {
    std::vector<std::pair<int, std::string>> escribe;   // item, text
    int pulsa = -1;                                      // an item whose function ends the dialog
    int fin = 1;
    std::vector<int> clics = {};                         // items clicked first (proposals)
};
std::vector<Paso> s_pasos;
std::vector<std::string> s_mostradas;
std::vector<std::vector<std::string>> s_listas;
std::vector<bool> s_canto_visible;

int16_t responde(qdlog d, qevt)
{
    s_mostradas.push_back(dlg_GetTextoItem(dlg_GetItem(d, 0)));
    s_canto_visible.push_back(dlg_ItemVisible(dlg_GetItem(d, 4)));
    std::vector<std::string> lineas;
    qlista l = li_Lista(dlg_GetItem(d, 2));
    for (int16_t i = 0; l != nullptr && i < l->nlineas; i++) lineas.push_back((const char *)l->funcDato(2, i, 0));
    s_listas.push_back(lineas);
    Paso p = s_pasos.empty() ? Paso{{}, -1, 0} : s_pasos.front();
    if (!s_pasos.empty()) s_pasos.erase(s_pasos.begin());
    for (auto &[id, t] : p.escribe) {
        qitem it = dlg_GetItem(d, (int16_t)id);
        dlg_SetTextoItem(d, it, t.c_str());
        if (it->func != nullptr) it->func(d, it, nullptr);
    }
    for (int id : p.clics) {
        qitem it = dlg_GetItem(d, (int16_t)id);
        it->func(d, it, nullptr);
    }
    if (p.pulsa >= 0) {
        qitem it = dlg_GetItem(d, (int16_t)p.pulsa);
        it->func(d, it, nullptr);
    } else {
        dlg_TerminaDlog((int16_t)p.fin);
    }
    return 1;
}

class ErroresVigas : public RevisionVigas {
protected:
    void SetUp() override
    {
        RevisionVigas::SetUp();
        conv_carga_textos();
        vdef_calcula_recubrimientos();
        oeav_reinicia();
        rvserv_registra(NULL);
        s_pasos.clear();
        s_mostradas.clear();
        s_listas.clear();
        s_canto_visible.clear();
    }
    void TearDown() override
    {
        oeav_reinicia();
        rvserv_registra(NULL);
        conv_libera_textos();
        RevisionVigas::TearDown();
    }
    // The dialog runs with the responder from its first use on.
    void responde_dialogo()
    {
        qdlog d = oeav_prepara_dialogo();
        ASSERT_NE(d, nullptr);
        dlg_SetFuncDlog(d, responde);
    }
    static int posicion(viga_t *vi)
    {
        lista_t *l = pl_vigas(ope_GrupoActual);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
            if (l_dato(n) == vi) return l_posicion_nodo(n, l);
        return 0;
    }
    // The errors given to the floor, each beam with one VERROR.
    static void errores(std::vector<std::pair<viga_t *, errAV_t>> lista)
    {
        array_t *a = arr_CrearPunteros();
        for (auto &[vi, e] : lista) {
            errAV_t *r = (errAV_t *)mem_malloc(sizeof(errAV_t));
            *r = e;
            r->viga = (uint16_t)posicion(vi);
            arr_AnyadirPuntero(a, r);
            vi_asigna_estado(VERROR, vi);
        }
        eav_asigna_errores(a, ope_GrupoActual);
    }
    // Each beam's walk the dialog runs: the numbers shown.
    std::vector<std::string> recorre(viga_t *desde)
    {
        s_mostradas.clear();
        planta_uni_t *pl = ope_GrupoActual;
        oeav_recorre_errores(desde, NULL, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        return s_mostradas;
    }
    static std::string n(viga_t *vi)
    {
        char t[8];
        snprintf(t, sizeof t, "%3d", posicion(vi));
        return t;
    }
};

TEST_F(ErroresVigas, LaBusquedaDaLaSiguienteConErroresYDaLaVuelta)
{
    viga_t *ab = viga_en(1.5, 0), *cd = viga_en(4.5, 2.5), *p4p1 = viga_en(0, 2.5);
    errores({{ab, error(0, 3, 900)}, {cd, error(0, 3, 900)}});
    vi_asigna_estado(VERROR, p4p1);   // calculated, but no record: no errors
    lista_t *l = pl_vigas(ope_GrupoActual);
    struct C {
        const char *que;
        viga_t *desde;
        int sentido;
        BOOL panyos;
        viga_t *espera;
    } casos[] = {
        {"adelante", ab, 1, FALSO, cd},
        {"adelante desde la ultima: vuelta", cd, 1, FALSO, ab},
        {"atras desde la primera: vuelta", ab, -1, FALSO, cd},
        {"con paneles no da la vuelta", cd, 1, CIERTO, nullptr},
        {"con paneles hacia atras", ab, -1, CIERTO, nullptr},
    };
    for (const C &c : casos) {
        SCOPED_TRACE(c.que);
        nodo_lista_t *nodo = l_nodo_posicion(posicion(c.desde), l);
        int num = posicion(c.desde);
        viga_t *r = oeav_siguiente_viga_con_errores(c.sentido, &nodo, l, &num, c.panyos, ope_GrupoActual);
        EXPECT_EQ(r, c.espera);
        if (r != nullptr) {
            EXPECT_EQ(l_dato(nodo), r);
            EXPECT_EQ(num, posicion(r));
        }
    }
    // a single beam with errors: next comes back to it and finds nothing
    errores({{ab, error(0, 3, 900)}});
    nodo_lista_t *nodo = l_nodo_posicion(posicion(ab), l);
    int num = posicion(ab);
    EXPECT_EQ(oeav_siguiente_viga_con_errores(1, &nodo, l, &num, FALSO, ope_GrupoActual), nullptr);
}

TEST_F(ErroresVigas, ElRecorridoVaDeVigaEnVigaYTerminaAlCancelar)
{
    responde_dialogo();
    viga_t *ab = viga_en(1.5, 0), *acb = viga_en(3, 1), *cd = viga_en(4.5, 2.5);
    errores({{ab, error(0, 3, 900)}, {acb, error(0, 3, 900)}, {cd, error(0, 3, 900)}});
    // next, next, next (round to the first), previous, then cancel
    s_pasos = {Paso{{}, 11}, Paso{{}, 11}, Paso{{}, 11}, Paso{{}, 10}, Paso{{}, -1, 0}};
    EXPECT_EQ(recorre(ab), (std::vector<std::string>{n(ab), n(acb), n(cd), n(ab), n(cd)}));
    // the dialog lists the beam's error text, and the mark is gone at the end
    ASSERT_FALSE(s_listas.empty());
    EXPECT_EQ(s_listas[0].size(), 1u);
    // one beam only: next ends the walk
    errores({{acb, error(0, 3, 900)}});
    s_pasos = {Paso{{}, 11}};
    EXPECT_EQ(recorre(acb), (std::vector<std::string>{n(acb)}));
    // a beam without errors still opens, with an empty list
    s_listas.clear();
    s_pasos = {Paso{{}, -1, 0}};
    EXPECT_EQ(recorre(ab), (std::vector<std::string>{n(ab)}));
    ASSERT_EQ(s_listas.size(), 1u);
    EXPECT_TRUE(s_listas[0].empty());
}

TEST_F(ErroresVigas, UnAnchoAceptadoCambiaLaVigaConUnPasoDeDeshacer)
{
    responde_dialogo();
    viga_t *cd = viga_en(4.5, 2.5);
    errores({{cd, error(0, 3, 900)}});
    const PilaUndoRedo_t *pila = unre_pila();
    ASSERT_FALSE(unre_posible_UNDO());
    s_pasos = {Paso{{{3, "40"}}, -1, 1}};
    recorre(cd);
    cd = viga_en(4.5, 2.5);
    EXPECT_NEAR(vi_ancho(cd), 0.40, 1e-9);
    EXPECT_EQ(vi_estado(cd), VTOCADA);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), "Errores");
    EXPECT_EQ(pila->ultimo_texto, nullptr) << "no step left open";
    unre_deshacer();
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.30, 1e-9);
    EXPECT_FALSE(unre_posible_UNDO()) << "one step";
    // accepted without a change: no step
    const int16_t despues = pila->ultimo;
    s_pasos = {Paso{{}, -1, 1}};
    recorre(viga_en(4.5, 2.5));
    EXPECT_EQ(pila->ultimo, despues);
    EXPECT_EQ(pila->ultimo_texto, nullptr);
}

TEST_F(ErroresVigas, LasMedidasTecleadasQuedanEntreUnoY999)
{
    responde_dialogo();
    viga_t *cd = viga_en(4.5, 2.5);
    errores({{cd, error(0, 3, 900)}});
    s_pasos = {Paso{{{3, "0"}}, -1, 0}, Paso{{{3, "5000"}}, -1, 0}};
    std::vector<std::string> vistos;
    recorre(cd);
    qdlog d = oeav_dialogo_actual();
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(d, 3))), "  1");
    recorre(viga_en(4.5, 2.5));
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(d, 3))), "999");
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.30, 1e-9);   // cancelled: unchanged
}

// A dropped beam shows its depth; a depth typed there turns VERROR into
// VTOCADA, re-cuts the beams at its supports, and the walk goes on from
// the beam found again at its place: nothing freed is touched (the suite
// runs under the address sanitizer).
TEST_F(ErroresVigas, UnCantoTecleadoTocaLaVigaYElRecorridoSigue)
{
    responde_dialogo();
    viga_t *acb = viga_en(3, 1), *cd = viga_en(4.5, 2.5);
    mv_convierte_viga_plana(acb, 0.50, ope_GrupoActual);
    errores({{acb, error(0, 3, 900)}, {cd, error(0, 3, 900)}});
    // type 70 deep and go to the next beam through "apply and next"
    s_pasos = {Paso{{{4, "70"}}, 16}, Paso{{}, -1, 0}};
    const std::vector<std::string> vistas = recorre(acb);
    ASSERT_EQ(vistas.size(), 2u);
    ASSERT_EQ(s_canto_visible.size(), 2u);
    EXPECT_TRUE(s_canto_visible[0]);
    EXPECT_FALSE(s_canto_visible[1]);   // C-D is flat
    viga_t *ahora = viga_en(3, 1);
    ASSERT_NE(ahora, nullptr);
    EXPECT_NEAR(vi_canto_total(ope_GrupoActual, ahora), 0.70, 1e-6);
    EXPECT_EQ(vi_estado(ahora), VTOCADA);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr);
    unre_deshacer();
    EXPECT_NEAR(vi_canto_total(ope_GrupoActual, viga_en(3, 1)), 0.50, 1e-6);
}

// "Apply and next" with untouched sizes applies the proposal of width and
// depth together of a dropped beam (a flat beam has no depth of its own and
// proposes its size), and the proposal buttons copy their sizes.
TEST_F(ErroresVigas, AplicarYSiguienteSinTeclearTomaLaPropuesta)
{
    responde_dialogo();
    viga_t *ab = viga_en(1.5, 0), *cd = viga_en(4.5, 2.5);
    mv_convierte_viga_plana(cd, 0.50, ope_GrupoActual);
    const double rs = vdef_recubrimiento_mecanico(2, FALSO);
    // 34.1 cm at the same depth; together 30 sqrt(34.1 / 30) = 32.0 -> 35 wide
    // and 1564 / 35 + rs -> 50 deep
    errores({{cd, error(0, 3, 34.1 * (50 - rs))}, {ab, error(0, 3, 900)}});
    s_pasos = {Paso{{}, -1, 0, {5}}, Paso{{}, 16}, Paso{{}, -1, 0}};
    recorre(cd);
    qdlog d = oeav_dialogo_actual();
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(d, 3))), " 35");   // item 5 copied both
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(d, 4))), " 50");
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(d, 5))), " 35x50");
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.30, 1e-9);   // cancelled
    const std::vector<std::string> vistas = recorre(viga_en(4.5, 2.5));
    EXPECT_EQ(vistas.size(), 2u);
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.35, 1e-9);
    EXPECT_NEAR(vi_canto_total(ope_GrupoActual, viga_en(4.5, 2.5)), 0.50, 1e-6);
}

// A width the supports cannot follow leaves the beam and the undo stack as
// they were (the refusal is a box of the width change).
TEST_F(ErroresVigas, UnAnchoQueNoCabeSeRehusa)
{
    responde_dialogo();
    viga_t *cd = viga_en(4.5, 2.5);
    errores({{cd, error(0, 3, 900)}});
    const PilaUndoRedo_t *pila = unre_pila();
    const int16_t antes = pila->ultimo;
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    s_pasos = {Paso{{{3, "600"}}, -1, 1}};
    mensajes([&] { recorre(cd); });
    EXPECT_NEAR(vi_ancho(viga_en(4.5, 2.5)), 0.30, 1e-9);
    EXPECT_EQ(pila->ultimo, antes);
    EXPECT_EQ(pila->ultimo_texto, nullptr);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
}

// A wall beam's width stands for its footing: refused when the footing has
// two different overhangs (text 1468), or when it would be narrower than
// the wall's part of the beam (text 1469, the least width given).
TEST_F(ErroresVigas, ElAnchoDeUnaVigaDeMuroSeComprueba)
{
    const uint16_t id = muro();   // group 1 current, with the wall's beam at x = 1
    muro_t *m = mur_busca_muro(id, obra_muros(&vdefObra));
    ASSERT_NE(m, nullptr);
    mur_asigna_tipo_cimentacion(MURO_VIGA_CIMENTACION, m);
    viga_t *vm = viga_en(1, 2.5);
    ASSERT_EQ(vi_tipo(vm), VMURO_OBRA);
    const int w = (int)std::lround(vi_ancho(vm) * 100);
    struct C {
        double izq, der;
        int ancho, texto, minimo;
    } casos[] = {
        {0.2, 0.3, w + 50, 1468, -1},
        {0.0, 0.0, w - 5, 1469, w},
        {0.0, 0.0, w, 0, -1},
        {0.0, 0.2, w - 5, 0, -1},        // one overhang: the footing covers it
        {0.1, 0.1, w - 30, 1469, w - 20},
    };
    for (const C &c : casos) {
        SCOPED_TRACE(c.ancho);
        double i = c.izq, d = c.der;
        mur_asigna_datos_cimentacion(m, &i, &d, NULL, NULL, NULL);
        int minimo = -1;
        EXPECT_EQ(oeav_comprueba_ancho_muro(vm, c.ancho, &minimo, ope_GrupoActual), c.texto);
        EXPECT_EQ(minimo, c.minimo);
    }
    mur_libera_muros_obra(&vdefObra);
}

// The panels of the slab results join the walk when their slot is filled:
// past the last beam the walk goes to the first panel with an error, and
// the panel dialog's "back" comes to the last beam with errors.
int s_dialogos_losas = 0;
int16_t dialogo_losas(panyo_t *, planta_uni_t *, BOOL)
{
    return ++s_dialogos_losas == 1 ? -1 : 0;
}

TEST_F(ErroresVigas, SinPanyosConErrorElRecorridoNoSaleDeLasVigas)
{
    responde_dialogo();
    rv_servicios_t s{};
    s.dialogo_errores_losas = dialogo_losas;
    rvserv_registra(&s);
    s_dialogos_losas = 0;
    viga_t *ab = viga_en(1.5, 0);
    errores({{ab, error(0, 3, 900)}});
    s_pasos = {Paso{{}, 11}};
    EXPECT_EQ(recorre(ab).size(), 1u);
    EXPECT_EQ(s_dialogos_losas, 0);   // the job's group has no panels
}

}   // namespace
