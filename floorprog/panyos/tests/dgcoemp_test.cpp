// Tests of the fixity coefficient of panels on the panel editing's test job
// ("izquierda" one-way, "abajo" and "arriba" solid slabs, "arriba" made a
// hollow-core panel where the kinds matter): the value kept in range, the
// buttons by kind, the hundredths stored, and the picking with its undo
// step.
#include "dgcoemp.h"

#include "alvplapa.h"
#include "dialogos.h"
#include "prueba_panyos_obra.h"
#include "textuni.h"
#include "../../tests/cajas_dialogo.h"

namespace {

class CoeficienteEmpotramiento : public PanyosObra {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PanyosObra::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        izquierda->coefEmpotramiento = 100;
        arriba->coefEmpotramiento = 100;
    }
    void TearDown() override
    {
        if (dlg_ != nullptr) dgcoemp_termina_dialogo(dlg_);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PanyosObra::TearDown();
    }
    void alveoplaca_arriba()
    {
        pa_libera_datos_tipo(arriba);
        arriba->tipo_panyo = PANYO_ALVEOPLACA;
        arriba->datos_tipo_panyo = alvplapa_crea("AP25", NULL, 0);
    }
    void abre(double valor)
    {
        dlg_ = dgcoemp_prepara_dialogo(valor, &estado_, ope_GrupoActual);
        ASSERT_NE(dlg_, nullptr);
    }
    void teclea(const char *t)
    {
        qitem it = dlg_GetItem(dlg_, 6);
        dlg_SetTextoItem(dlg_, it, t);
        dgcoemp_item(dlg_, it, nullptr);
    }
    void pulsa(int16_t id) { dgcoemp_item(dlg_, dlg_GetItem(dlg_, id), nullptr); }
    bool visible(int16_t id) const { return dlg_ItemVisible(dlg_GetItem(dlg_, id)); }
    std::string valor() const { return dlg_GetTextoItem(dlg_GetItem(dlg_, 6)); }
    qdlog dlg_ = nullptr;
    int32_t estado_ = 0;
};

TEST_F(CoeficienteEmpotramiento, ValorAcotadoYBotonesPorClase)
{
    abre(0.5);
    EXPECT_EQ(valor(), "0.50");
    EXPECT_FALSE(visible(2));   // only one-way panels on the floor
    EXPECT_FALSE(visible(3));
    EXPECT_TRUE(visible(0));
    EXPECT_TRUE(visible(1));
    struct caso {
        const char *tecleado, *mostrado;
    } casos[] = {{"-0.5", "0.00"}, {"7", "1.00"}, {"0.296", "0.30"}, {"x", "0.00"}, {"0.2900000000000000001", "0.29"}};
    for (const caso &c : casos) {
        teclea(c.tecleado);
        EXPECT_EQ(valor(), c.mostrado) << c.tecleado;
    }
    dgcoemp_termina_dialogo(dlg_);
    dlg_ = nullptr;

    alveoplaca_arriba();
    abre(0.29);
    EXPECT_TRUE(visible(2));
    EXPECT_TRUE(visible(3));
    pulsa(3);   // only the hollow-core panels
    EXPECT_EQ(arriba->coefEmpotramiento, 29);   // the nearest hundredths
    EXPECT_EQ(izquierda->coefEmpotramiento, 100);
    EXPECT_EQ(abajo->coefEmpotramiento, 100);
    teclea("0.57");
    pulsa(1);   // every one-way and hollow-core panel
    EXPECT_EQ(arriba->coefEmpotramiento, 57);
    EXPECT_EQ(izquierda->coefEmpotramiento, 57);
    EXPECT_EQ(abajo->coefEmpotramiento, 100);   // a solid slab: left alone
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    teclea("0.4");
    pulsa(2);   // only the one-way panels
    EXPECT_EQ(izquierda->coefEmpotramiento, 40);
    EXPECT_EQ(arriba->coefEmpotramiento, 57);
}

// The dialog run: cancelled, the coefficient stays; accepted, it takes the
// value typed; the pick button asks for the picking.
TEST_F(CoeficienteEmpotramiento, CancelarNoCambiaElCoeficiente)
{
    static int16_t s_fin;
    const auto teclea_y_termina = [] {
        qdlog d = dlg_GetDlogPtr();
        qitem it = dlg_GetItem(d, 6);
        dlg_SetTextoItem(d, it, "0.35");
        dgcoemp_item(d, it, nullptr);
        if (s_fin == 2) dgcoemp_item(d, dlg_GetItem(d, 0), nullptr);
        else dlg_TerminaDlog(s_fin);
    };
    struct caso {
        int16_t fin, resultado;
        double coeficiente;
        int32_t estado;
    } casos[] = {{0, 0, 0.5, 0}, {1, 1, 0.35, 0}, {2, 2, 0.35, 1}};
    for (const caso &c : casos) {
        s_fin = c.fin;
        double coef = 0.5;
        int32_t estado = 0;
        int16_t r = -1;
        GuionPrueba guion;
        guion.instala(bucle_GetHWND());
        guion.paso(teclea_y_termina);
        r = dgcoemp_dialogo(&coef, &estado, ope_GrupoActual);
        guion.quita();
        EXPECT_EQ(r, c.resultado) << c.fin;
        EXPECT_DOUBLE_EQ(coef, c.coeficiente) << c.fin;
        EXPECT_EQ(estado, c.estado) << c.fin;
    }
    EXPECT_EQ(izquierda->coefEmpotramiento, 100);   // no panel given anything
}

TEST_F(CoeficienteEmpotramiento, CentesimasMasProximas)
{
    struct caso {
        double valor;
        int centesimas;
    } casos[] = {{0.29, 29}, {0.57, 57}, {0.005, 1}, {0.0049, 0}, {1.0, 100}, {1.7, 100}, {-3, 0}};
    for (const caso &c : casos) EXPECT_EQ(dgcoemp_centesimas(c.valor), c.centesimas) << c.valor;
}

TEST_F(CoeficienteEmpotramiento, ElegirPanyos)
{
    const punto_t enIzquierda{1.5, 2.0}, enAbajo{4.5, 1.0};
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    ASSERT_TRUE(dgcoemp_pulsa_panyo(&enIzquierda, 0.29, ope_GrupoActual));
    EXPECT_EQ(panyo_en(1.5, 2.0)->coefEmpotramiento, 29);
    EXPECT_EQ(unre_texto_UNDO(), texto("#1780#"));
    // The same coefficient, or a solid slab: no change and no step.
    const int16_t paso = unre_pila()->indice;
    EXPECT_FALSE(dgcoemp_pulsa_panyo(&enIzquierda, 0.29, ope_GrupoActual));
    EXPECT_FALSE(dgcoemp_pulsa_panyo(&enAbajo, 0.29, ope_GrupoActual));
    EXPECT_EQ(unre_pila()->indice, paso);
    unre_deshacer();
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    pl_libera(antes);
}

}  // namespace
