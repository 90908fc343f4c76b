// Tests of the bending tables of a hollow-core type: the checks of a typed
// value, the order and duplicates of the floor's negative table, and both
// dialogs driven cell by cell (refusals, the derived note, the OK checks,
// acceptance and cancelling).
#include "dgflexal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "prueba_dialogos_alveo.h"
#include "convers.h"
#include "datmater.h"
#include "dialogos.h"
#include "popupitm.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"

namespace {

class TablasFlexion : public PruebaDialogosAlveo {
protected:
    qdlog dlg_ = nullptr;
    array_t *tipos_ = nullptr, *forjado_ = nullptr;
    uint16_t acero_ = 0;
    uint16_t d12_ = 0, d10_ = 0;   // diameter indices in the steel's series

    void SetUp() override
    {
        PruebaDialogosAlveo::SetUp();
        acero_ = DatMater.aceroDefecto;
        const serie_diametros_t *s = dmater_serie_diametros_acero(acero_);
        ASSERT_NE(s, nullptr);
        ASSERT_GE(s->numDiams, 3);
        d10_ = 1;
        d12_ = 2;
        tipos_ = arr_CrearPunteros();
        forjado_ = arr_CrearPunteros();
    }
    void TearDown() override
    {
        if (dlg_ != nullptr) dgflexal_termina(dlg_, FALSO);
        arr_DestruirPunteros(tipos_, [](void *p) { alveopla_libera_tipo_nervio((tipo_nervio_t *)p); });
        arr_DestruirPunteros(forjado_, [](void *p) { alveopla_libera_flexion_negativa((flexion_negativa_t *)p); });
        PruebaDialogosAlveo::TearDown();
    }
    flexion_negativa_t *fila(uint16_t d1, uint16_t d2, uint16_t sep, double v = 0.0)
    {
        flexion_negativa_t *f = alveopla_crea_flexion_negativa();
        f->indice_diametro[0] = d1;
        f->indice_diametro[1] = d2;
        f->separacion_mm = sep;
        f->momento_ultimo_tipo_mKp = f->momento_ultimo_maciza_mKp = f->momento_fisuracion_mKp = v;
        f->rigidez_total_m2Mp = f->rigidez_fisurada_m2Mp = v;
        f->cortante_ultimo_Kp[0] = f->cortante_ultimo_Kp[1] = v;
        arr_AnyadirPuntero(forjado_, f);
        return f;
    }
    tipo_nervio_t *tipo(const char *ref, double v)
    {
        tipo_nervio_t *t = alveopla_crea_tipo_nervio();
        t->nombre = cad_duplica(ref);
        for (int k = 0; k < 3; k++)
            for (int16_t c = 1; c <= 9; c++) *dgflexal_campo(&t->flexion[k], c) = k == 0 ? v : 0.0;
        arr_AnyadirPuntero(tipos_, t);
        return t;
    }
    const flexion_negativa_t *editada(uint32_t i) const
    {
        return (const flexion_negativa_t *)arr_GetPuntero(dgflexal_filas(), i);
    }
    uint32_t n_editadas() const { return arr_GetNumElementos(dgflexal_filas()); }
    std::string texto(int16_t id) const { return dlg_GetTextoItem(dlg_GetItem(dlg_, id)); }
    bool visible(int16_t id) const { return dlg_ItemVisible(dlg_GetItem(dlg_, id)); }
    void pulsa(int16_t id) { dgflexal_item(dlg_, dlg_GetItem(dlg_, id), nullptr); }
    void celda_actual(int16_t lin, int16_t col) { dgflexal_pon_celda_actual(lin, col); }
    static std::pair<int, int> actual()
    {
        int16_t lin = -1, col = -1;
        dgflexal_celda_actual(&lin, &col);
        return {lin, col};
    }
    // The typed text in display units of an internal value.
    static std::string mostrado(uint16_t unidad, double v)
    {
        char t[32];
        snprintf(t, sizeof t, "%.3f", conv_convierte(1, unidad, v));
        return t;
    }
};

TEST_F(TablasFlexion, RangoYOrdenDeUnValorTecleado)
{
    flexion_positiva_o_negativa_t f{};
    f.momento_servicio_mKp[0] = conv_convierte(0, 65, 10);
    f.momento_servicio_mKp[1] = conv_convierte(0, 65, 20);
    struct Caso {
        int16_t col;
        double v;
        uint16_t esperado;
    } casos[] = {
        {1, 0.0, 1634}, {1, 0.5, 1634}, {1, 1.0, 0}, {1, 9999999.0, 0}, {1, 10000000.0, 1634},
        {3, 999999999.0, 0}, {4, 1000000000.0, 1634}, {8, 12000000.0, 1634},
        {7, 15.0, 1635},    // below the class II moment on its left
        {7, 25.0, 0},
        {5, 25.0, 1635},    // above the class II moment on its right
        {5, 5.0, 0},
        {6, 5.0, 1635},     // below class I
    };
    for (const Caso &c : casos)
        EXPECT_EQ(dgflexal_comprueba_valor(&f, c.col, c.v), c.esperado) << "col " << c.col << " value " << c.v;
    EXPECT_STREQ(dgflexal_titulo_corto("Mu#Momento ultimo"), "Momento ultimo");
    EXPECT_STREQ(dgflexal_titulo_corto("Mu"), "Mu");
}

TEST_F(TablasFlexion, AreaOrdenYDuplicadosDelForjado)
{
    const double a12 = dmater_area_m2_diametro(dmater_serie_diametros_acero(acero_), d12_);
    const double a10 = dmater_area_m2_diametro(dmater_serie_diametros_acero(acero_), d10_);
    flexion_negativa_t *sin = fila(d12_, DGFLEXAL_SIN_DIAMETRO, 0);
    flexion_negativa_t *doble = fila(d10_, d12_, 300);
    flexion_negativa_t *simple = fila(d12_, DGFLEXAL_SIN_DIAMETRO, 200);
    EXPECT_DOUBLE_EQ(dgflexal_area_acero(doble, acero_), 33333.0 * (a10 + a12));   // the quotient is whole
    EXPECT_DOUBLE_EQ(dgflexal_area_acero(simple, acero_), 50000.0 * a12);
    EXPECT_EQ(dgflexal_area_acero(sin, acero_), DBL_MAX);
    dgflexal_ordena_forjado(forjado_, acero_);
    const bool doble_primero = 33333.0 * (a10 + a12) < 50000.0 * a12;
    EXPECT_EQ(arr_GetPuntero(forjado_, 0), doble_primero ? (void *)doble : (void *)simple);
    EXPECT_EQ(arr_GetPuntero(forjado_, 2), (void *)sin);   // spacing 0 last
    EXPECT_FALSE(dgflexal_hay_duplicados(forjado_, acero_));
    fila(d12_, DGFLEXAL_SIN_DIAMETRO, 0);   // two rows of spacing 0 are never duplicates
    EXPECT_FALSE(dgflexal_hay_duplicados(forjado_, acero_));
    fila(d12_, DGFLEXAL_SIN_DIAMETRO, 200);
    EXPECT_TRUE(dgflexal_hay_duplicados(forjado_, acero_));
}

TEST_F(TablasFlexion, ElForjadoRechazaSeparacionesFueraYDuplicados)
{
    fila(d12_, DGFLEXAL_SIN_DIAMETRO, 200, 5.0);
    fila(d10_, DGFLEXAL_SIN_DIAMETRO, 0, 5.0);
    dlg_ = dgflexal_prepara_forjado(&forjado_, acero_, CIERTO);
    ASSERT_NE(dlg_, nullptr);
    EXPECT_TRUE(visible(3) && visible(4) && visible(5));
    for (const char *t : {"40", "2500"}) dgflexal_edita_celda(0, 2, t);
    EXPECT_EQ(editada(0)->separacion_mm, 200);
    EXPECT_TRUE(cajas_mostradas.empty());
    // Copy the first row: two equal rows exist, and any change that keeps
    // them both is refused.
    celda_actual(0, 3);
    pulsa(5);
    ASSERT_EQ(n_editadas(), 3u);
    EXPECT_EQ(editada(2)->separacion_mm, 0);   // the row without spacing stays last
    dgflexal_edita_celda(2, 2, "150");
    EXPECT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_EQ(editada(2)->separacion_mm, 0);
    // Changing one of the pair is accepted and the rows are sorted again.
    dgflexal_edita_celda(1, 2, "100");
    EXPECT_EQ(editada(0)->separacion_mm, 200);
    EXPECT_EQ(editada(1)->separacion_mm, 100);
    EXPECT_EQ(actual(), std::make_pair(1, 2));
    // "NO" as the second bar: an empty cell, no "+" in the information line.
    dgflexal_elige_diametro(0, 1, (int16_t)dmater_serie_diametros_acero(acero_)->numDiams);
    EXPECT_EQ(dgflexal_celda(0, 1), std::string());
    celda_actual(0, 1);
    pulsa(2);
    EXPECT_EQ(texto(8).find('+'), std::string::npos);
    EXPECT_EQ(texto(8).rfind("<", 0), 0u);
    // A value outside its range is refused and the cell comes back.
    celda_actual(0, 0);
    dgflexal_edita_celda(1, 4, "0");
    EXPECT_EQ(cajas_mostradas.size(), 2u);
    EXPECT_EQ(actual(), std::make_pair(1, 4));
    // The last shear column fills both shears.
    dgflexal_edita_celda(1, 8, "7");
    EXPECT_DOUBLE_EQ(editada(1)->cortante_ultimo_Kp[1], conv_convierte(0, 64, 7));
    // Minus on every row hides minus and copy.
    while (n_editadas() > 0) {
        celda_actual(0, 0);
        pulsa(4);
    }
    EXPECT_TRUE(visible(3));
    EXPECT_FALSE(visible(4) || visible(5));
}

TEST_F(TablasFlexion, ElForjadoAceptaOCancelaSobreElDelLlamador)
{
    fila(d12_, DGFLEXAL_SIN_DIAMETRO, 200, 5.0);
    array_t *antes = forjado_;
    dlg_ = dgflexal_prepara_forjado(&forjado_, acero_, CIERTO);
    pulsa(3);   // a new empty row makes the table incomplete
    cajas_teclas = {PLAT_VK_ESCAPE};
    EXPECT_EQ(dgflexal_fin(dlg_, 1), 0);   // No to #1603#: the dialog stays
    cajas_teclas = {PLAT_VK_RETURN};
    EXPECT_EQ(dgflexal_fin(dlg_, 1), 1);
    EXPECT_EQ(dgflexal_fin(dlg_, 0), 1);   // cancel is always accepted
    dgflexal_termina(dlg_, FALSO);
    dlg_ = nullptr;
    EXPECT_EQ(forjado_, antes);
    EXPECT_EQ(arr_GetNumElementos(forjado_), 1u);
    dlg_ = dgflexal_prepara_forjado(&forjado_, acero_, CIERTO);
    pulsa(3);
    dgflexal_termina(dlg_, CIERTO);
    dlg_ = nullptr;
    ASSERT_EQ(arr_GetNumElementos(forjado_), 2u);
    EXPECT_EQ(((flexion_negativa_t *)arr_GetPuntero(forjado_, 1))->separacion_mm, 0);
    EXPECT_EQ(((flexion_negativa_t *)arr_GetPuntero(forjado_, 1))->indice_diametro[1], DGFLEXAL_SIN_DIAMETRO);
}

TEST_F(TablasFlexion, NoEditableNoCambiaNada)
{
    fila(d12_, DGFLEXAL_SIN_DIAMETRO, 200, 5.0);
    dlg_ = dgflexal_prepara_forjado(&forjado_, acero_, FALSO);
    EXPECT_FALSE(visible(3) || visible(4) || visible(5));
    dgflexal_edita_celda(0, 2, "100");
    dgflexal_elige_diametro(0, 0, (int16_t)d10_);
    EXPECT_EQ(editada(0)->separacion_mm, 200);
    EXPECT_EQ(editada(0)->indice_diametro[0], d12_);
}

TEST_F(TablasFlexion, PositivaPorNervioDerivadaHastaQueSeTeclea)
{
    tipo("A", 10.0);
    tipo("B", 20.0);
    BOOL independientes = FALSO;
    dlg_ = dgflexal_prepara_nervio(&tipos_, CIERTO, DGFLEXAL_POSITIVA, &independientes);
    ASSERT_NE(dlg_, nullptr);
    EXPECT_TRUE(visible(4));
    EXPECT_EQ(dgflexal_celda(0, 0), std::string("A"));
    EXPECT_EQ(dgflexal_celda(0, 1), std::string());   // per-rib values still 0
    dgflexal_edita_celda(0, 1, "0");
    EXPECT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_TRUE(visible(4));
    dgflexal_edita_celda(1, 1, "12.5");
    EXPECT_FALSE(visible(4));
    EXPECT_TRUE(dgflexal_independientes());
    EXPECT_EQ(dgflexal_celda(1, 1), std::string("12.5"));
    cajas_teclas = {PLAT_VK_ESCAPE};
    EXPECT_EQ(dgflexal_fin(dlg_, 1), 0);   // No to #1601#
    cajas_teclas = {PLAT_VK_RETURN};
    ASSERT_EQ(dgflexal_fin(dlg_, 1), 1);
    dgflexal_termina(dlg_, CIERTO);
    dlg_ = nullptr;
    EXPECT_TRUE(independientes);
    const tipo_nervio_t *b = (const tipo_nervio_t *)arr_GetPuntero(tipos_, 1);
    EXPECT_DOUBLE_EQ(b->flexion[1].momento_ultimo_mKp, conv_convierte(0, 65, 12.5));
    EXPECT_DOUBLE_EQ(b->flexion[0].momento_ultimo_mKp, 20.0);   // the floor's block untouched
}

TEST_F(TablasFlexion, NegativaPorNervioIncompletaSoloAMedias)
{
    tipo("A", 10.0);
    EXPECT_FALSE(dgflexal_nervio_incompleto(tipos_, DGFLEXAL_NEGATIVA));   // all zero passes
    EXPECT_TRUE(dgflexal_nervio_incompleto(tipos_, DGFLEXAL_POSITIVA));
    dlg_ = dgflexal_prepara_nervio(&tipos_, CIERTO, DGFLEXAL_NEGATIVA, nullptr);
    EXPECT_FALSE(visible(4));   // only the positive dialog opens with the note
    dgflexal_edita_celda(0, 2, "3");
    EXPECT_TRUE(dgflexal_nervio_incompleto(dgflexal_filas(), DGFLEXAL_NEGATIVA));
    cajas_teclas = {PLAT_VK_ESCAPE};
    EXPECT_EQ(dgflexal_fin(dlg_, 1), 0);
    dgflexal_termina(dlg_, FALSO);
    dlg_ = nullptr;
    EXPECT_EQ(((const tipo_nervio_t *)arr_GetPuntero(tipos_, 0))->flexion[2].momento_fisuracion_mKp, 0.0);
}

}   // namespace
