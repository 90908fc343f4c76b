// Tests of the modify-bar option's edits on a bar of a schedule: the typed
// count (its minimum, its evenness and its cap), the diameter with the hooks
// it lengthens, and the ranges of the segment-length and axis-dimension
// edits, a bar longer than the largest bar length among them.
#include "opmodarm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barra.h"
#include "dlgport.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_portico.h"
#include "prueba_portico.h"
#include "prueba_dlgport.h"
#include "prueba_fuentes_planos.h"
#include "prueba_informes.h"
#include "velknomb.h"
#include "vigbarra.h"
#include "vigopc.h"
#include "vigserie.h"

namespace {

// A two-span frame of 4 m spans with one bar, its reinforcement object and
// schedules as the editor draws them, the bar captured.
class ModificaBarra : public PruebaEditor {
protected:
    struct opciones oc_ = {};
    dlg_portico_t dlgp_ = {};
    opmoda_datos_t o_ = {};
    struct portico *p = nullptr;
    array_t *vertices = nullptr;
    opc_portico_t opc = {};
    armado_portico_t *arm = nullptr;

    void SetUp() override
    {
        PruebaEditor::SetUp();
        // the plot fonts the texts of the schedules are measured with
        prueba_copia_fuentes_planos(unidad);
        oc_.LongMaxBarras = 12;
        oc_.sepVerMin = 0.02;
        dlgp_.opc_calc = &oc_;
        dlgp_.obra = &obra_;
        o_.dlgp = &dlgp_;
        o_.ind_cota = -1;
        port_entrada_opciones_t e = {};
        e.lado_acotar = 'A';
        e.dibujar_barras_en_viga = 1;
        for (int i = 0; i < 5; i++) e.grosor[i] = (int16_t)i;
        for (int i = 0; i < 11; i++) e.tamanyo[i] = (int16_t)(i % 5);
        for (auto &f : e.formato_cota) f = {1, 0};
        e.div_escala = e.div_escala_secciones = 1;
        e.editando = 1;
        port_inicia_opciones_plano(&opc, &e);
        vertices = arr_Crear(0, elem_PUNTO2D, 0);
        for (int i = 0; i <= 2; i++) arr_AnyadirPunto2D(vertices, 4. * i, 0.);
    }
    void TearDown() override
    {
        if (arm != nullptr) arm_Destruir(arm);
        if (p != nullptr) vig_libera_portico(p);
        port_libera_opciones(&opc);
        arr_Destruir(vertices);
        PruebaEditor::TearDown();
    }
    // A frame with one bar of numero equal bars, its schedules, the bar captured.
    void prepara(int32_t tipo, int32_t ext, uint16_t numero)
    {
        if (arm != nullptr) arm_Destruir(arm);
        if (p != nullptr) vig_libera_portico(p);
        p = prueba_portico_crea(2, 4.0, 0.0, "P1");
        dlgp_.vig_port = p;
        const double dz = tipo == BARRA_NEG ? -0.05 : -0.3;
        struct punto a = {0, {0.1, 0.1, dz}, 0}, b = {0, {3.9, 0.1, dz}, 0};
        const struct punto *pts[] = {&a, &b};
        std::vector<struct despl_t> pasos(numero - 1u, despl_t{0., -0.2, 0.});
        struct desplaz copias = {(uint16_t)pasos.size(), pasos.empty() ? nullptr : pasos.data()};
        p->barras = arr_CrearPunteros();
        arr_AnyadirPuntero(p->barras, vig_crea_barra(tipo, ext, numero, &copias, 0, 0, 0, FALSO, FALSO, 1, 0.1, 3.9,
                                                     0, 0, 0, 2, pts, FALSO, FALSO, FALSO));
        arm = arm_Crear(p, vertices, &opc, nullptr, -1., 1.);
        despiece_t *d = arm_GetDespiece(arm, tipo == BARRA_NEG ? ARM_POS_SUPERIOR : ARM_POS_ALMA);
        ASSERT_EQ(desp_GetNumBarras(d), 1u);
        o_.armado = arm;
        o_.despiece = d;
        o_.barra = desp_GetBarra(d, 0);
        o_.campo = opmoda_NUM_BARRAS;
        dlgp_.guardar = dlgp_.calcular = FALSO;
    }
};

TEST_F(ModificaBarra, CuentaTecleada)
{
    struct caso_t {
        const char *que;
        int32_t tipo, ext;
        uint16_t numero;
        const char *texto;
        bool cambia;
        int cajas;        // boxes shown (range message, text 128)
        uint16_t queda;   // the count afterwards
    };
    const caso_t casos[] = {
        {"piel impar", BARRA_ALMA, vig_PIEL_NORMAL, 2, "3", false, 1, 2},
        {"piel por debajo del minimo", BARRA_ALMA, vig_PIEL_NORMAL, 2, "1", false, 1, 2},
        {"piel par", BARRA_ALMA, vig_PIEL_NORMAL, 2, "4", true, 0, 4},
        {"la cuenta presente", BARRA_NEG, 0, 2, "2", false, 0, 2},
        {"por encima del tope", BARRA_NEG, 0, 2, "70000", false, 1, 2},
        {"el tope", BARRA_NEG, 0, 2, "9999", true, 0, 9999},
        {"texto sin numero", BARRA_NEG, 0, 2, "abc", false, 0, 2},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(c.tipo, c.ext, c.numero);
        cajas_mostradas.clear();
        const BOOL r = opmoda_ModificaNumBarras(&o_, c.texto);
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ((int)cajas_mostradas.size(), c.cajas);
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, 0);
        EXPECT_EQ(b->numBarrasIguales, c.queda);
        // marked only on a change; the capture is dropped then, kept otherwise
        EXPECT_EQ(dlgp_.guardar != FALSO, c.cambia);
        EXPECT_EQ(dlgp_.calcular != FALSO, c.cambia);
        EXPECT_EQ(o_.barra == nullptr, c.cambia);
    }
}

TEST_F(ModificaBarra, DiametroMayorAlargaLasPatillasCortas)
{
    // a job with its installed tables and beam series
    obra_t obra{};
    obra_crea(&obra, CIERTO, CIERTO);
    dlgp_.obra = &obra;
    struct caso_t {
        const char *que;
        double long_max;    // the options' largest bar length (m)
        bool cambia;
        int cajas;          // text 126
    };
    const caso_t casos[] = {{"con holgura", 12, true, 0}, {"pasaria de la longitud maxima", 3.9, false, 1}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(BARRA_NEG, 0, 1);
        struct barra *b = ba_GetBarraPort(o_.barra);
        // a short hook at the origin, none at the end
        ASSERT_TRUE(ba_AnyadePata(o_.barra, CIERTO, 5));
        oc_.LongMaxBarras = c.long_max;
        dlgp_.guardar = dlgp_.calcular = FALSO;
        cajas_mostradas.clear();
        char **nombres = nullptr;
        const uint16_t n = vig_diametros_tipo_barra(&obra, 0, FALSO, b->barra.indAcero, b->tipo, &nombres);
        vig_libera_nombres_diametros(nombres, n);
        ASSERT_GE(n, 2);
        const BOOL r = opmoda_ModificaDiametro(&o_, (uint16_t)(n - 1));
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ((int)cajas_mostradas.size(), c.cajas);
        double largo = 0, po = 0, pe = 0;
        vig_longitudes_barra(b, &largo, &po, &pe);
        if (c.cambia) {
            EXPECT_EQ(b->barra.indDiam, n - 1);
            EXPECT_GT(po, 0.05 + 1e-9);      // the short hook grew to the anchorage minimum
            EXPECT_NEAR(pe, 0.0, 1e-12);     // no hook where there was none
            EXPECT_TRUE(dlgp_.guardar && dlgp_.calcular);
        } else {
            EXPECT_EQ(b->barra.indDiam, 0);
            EXPECT_NEAR(po, 0.05, 1e-9);
            EXPECT_FALSE(dlgp_.guardar);
        }
    }
    obra_libera(&obra);
}

TEST(RangosModificaBarra, LongitudDeSegmento)
{
    struct caso_t {
        const char *que;
        int32_t s, L, M;
        BOOL larga, grampo;
        int32_t crec_izq, crec_der;
        double min, max;
        bool cero;
    };
    const caso_t casos[] = {
        {"tramo largo con holgura", 300, 400, 1200, CIERTO, FALSO, 50, 20, 100, 370, false},
        {"patilla", 30, 400, 1200, FALSO, FALSO, 1200, 1200, 20, 830, true},
        {"grampo", 30, 80, 1200, FALSO, CIERTO, 1200, 1200, 20, 590, false},
        // longer than the largest bar length: it may be shortened
        {"barra mas larga que la maxima", 1300, 1300, 1200, CIERTO, FALSO, 0, 0, 100, 1300, false},
        {"minimo por encima del presente", 80, 1300, 1200, CIERTO, FALSO, 0, 0, 80, 80, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        rango_valido r;
        opmoda_RangoLongitud(c.s, c.L, c.M, c.larga, c.grampo, c.crec_izq, c.crec_der, 20, 100, &r);
        EXPECT_DOUBLE_EQ(r.val_min, c.min);
        EXPECT_DOUBLE_EQ(r.val_max, c.max);
        EXPECT_EQ(r.permite_cero != 0, c.cero);
        EXPECT_LE(r.val_min, r.val_max);
    }
    EXPECT_EQ(opmoda_CrecimientoDisponible(1300, 1200), 0);
    EXPECT_EQ(opmoda_CrecimientoDisponible(400, 1200), 800);
}

class ValidaRango : public PruebaEditor {};

TEST_F(ValidaRango, CotaDeEjeSinCeroFueraDelRango)
{
    rango_valido r;
    opmoda_RangoCotaBarra(120, 30, 50, CIERTO, &r);   // the end on the first point: v - r .. v + i
    EXPECT_DOUBLE_EQ(r.val_min, 70);
    EXPECT_DOUBLE_EQ(r.val_max, 150);
    struct caso_t {
        const char *texto;
        bool acepta;
        size_t cajas;
    };
    const caso_t casos[] = {{"100", true, 0}, {"0", false, 1}, {"151", false, 1}, {"x", false, 0}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        cajas_mostradas.clear();
        EXPECT_EQ(opmoda_ValidaRango(c.texto, &r) != FALSO, c.acepta);
        EXPECT_EQ(cajas_mostradas.size(), c.cajas);
    }
    opmoda_RangoCotaBarra(30, 30, 50, FALSO, &r);   // the end on the second point: v - i .. v + r
    EXPECT_DOUBLE_EQ(r.val_min, 0);
    EXPECT_TRUE(opmoda_ValidaRango("0", &r));   // 0 inside the range
}

}   // namespace
