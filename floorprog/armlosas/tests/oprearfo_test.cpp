// Tests of the floor reinforcements of the floor mode on the panel editing's
// test job (prueba_panyos_obra.h: the solid slabs "abajo" 3..6 x 0..2.5 and
// "arriba" 3..6 x 2.5..5, a one-way panel 0..3 x 0..5): the snapped third
// point and the bars the laying gives it, entry, deletion and regeneration
// with their undo steps, the options' steel and its dialog values, the
// operation on a floor where nothing can be done, and the steels listed
// for the drawing sheets.
#include "oprearfo.h"

#include <cmath>

#include "datmater.h"
#include "dgrearfo.h"
#include "fila.h"
#include "plat_caja.h"
#include "sonido.h"
#include "../../panyos/tests/prueba_panyos_obra.h"

namespace {

class RefuerzosForjado : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        opraf_reinicia();
        for (panyo_t *pa : {abajo, arriba}) pa_lo_desmarca(pa);
    }
    void TearDown() override
    {
        opraf_reinicia();
        PanyosObra::TearDown();
    }
    static int num_refuerzos() { return fil_componentes(pl_refuerzosArmForjado(ope_GrupoActual)); }
    static const ref_barras_t *refuerzo(int i)
    {
        void *d = NULL;
        raf_tipo(static_cast<refuerzo_arm_forjado_t *>(fil_componente(pl_refuerzosArmForjado(ope_GrupoActual), i)), &d);
        return static_cast<const ref_barras_t *>(d);
    }
    // A band over the lower slab: the line y = 0.5 from x 3.5 to 5.5, the
    // third point dy above it.
    static BOOL entra(double dy, int cara = ARM_SUPERIOR)
    {
        opraf_crea_datos()->sup_inf = cara;
        const punto_t org{3.5, 0.5}, ext{5.5, 0.5}, lim{4.0, 0.5 + dy};
        return opraf_tercer_punto(&org, &ext, &lim, ope_GrupoActual);
    }
    static int pitido(int tipo)
    {
        sonido_pitido(tipo);
        return plat_ultimo_pitido();
    }
};

// The third point snaps to the last bar line at or before it: at an exact
// multiple of the spacing the band reaches the point, never one spacing short.
TEST_F(RefuerzosForjado, TercerPuntoAjustadoALaUltimaLineaDeBarras)
{
    const punto_t org{0, 0}, ext{2, 0};
    struct {
        double d;
        int lineas;
        double alcance;
    } casos[] = {{0.45, 3, 0.40}, {0.40, 3, 0.40}, {0.60, 4, 0.60}, {1.20, 7, 1.20},
                 {0.0, 1, 0.0},   {0.19, 1, 0.0},  {0.5999999999, 4, 0.60}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.d);
        for (double lado : {1.0, -1.0}) {
            const punto_t lim{0.7, lado * c.d};
            punto_t nuevo;
            EXPECT_EQ(opraf_nuevo_limite(&org, &ext, &lim, 0.20, &nuevo), c.lineas);
            EXPECT_NEAR(nuevo.x, 0.7, 1e-9);
            EXPECT_NEAR(nuevo.y, lado * c.alcance, 1e-9);
        }
    }
}

// The bars laid from the snapped limit are as many lines as the snap
// counted (the laying's own tolerance agrees with it), and the entry is one
// undo step.
TEST_F(RefuerzosForjado, EntradaDaLasLineasDelAjusteYSeDeshace)
{
    struct {
        double dy;
        uint16_t barras;
    } casos[] = {{0.45, 3}, {0.40, 3}, {0.60, 4}, {1.20, 7}, {0.0, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dy);
        const int antes = num_refuerzos();
        ASSERT_TRUE(entra(c.dy));
        ASSERT_EQ(num_refuerzos(), antes + 1);
        const ref_barras_t *rb = refuerzo(antes + 1);
        EXPECT_EQ(rb->nBarras, c.barras);
        EXPECT_NEAR(rb->limite.y - 0.5, (c.barras - 1) * 0.20, 1e-9);
        EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
        int calcular = 0, armar = 0;
        pa_lo_estado(&calcular, &armar, abajo);
        EXPECT_TRUE(calcular);
    }
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_EQ(unre_texto_UNDO(), texto("#584#"));
    unre_deshacer();
    EXPECT_EQ(num_refuerzos(), 4);
    unre_rehacer();
    EXPECT_EQ(num_refuerzos(), 5);
}

// Deletion takes the nearest reinforcement of the face asked; a click that
// selects none beeps and deletes nothing; the deletion is undone and redone.
TEST_F(RefuerzosForjado, BorradoDelMasCercanoDeUnaCara)
{
    ASSERT_TRUE(entra(0.40, ARM_SUPERIOR));
    ASSERT_TRUE(entra(0.40, ARM_INFERIOR));
    BOOL sup = FALSO, inf = FALSO;
    opraf_caras_existentes(ope_GrupoActual, &sup, &inf);
    EXPECT_TRUE(sup && inf);
    const punto_t dentro{4.5, 0.7}, lejos{50, 50};
    EXPECT_EQ(opraf_mas_cercano(&dentro, ARM_INFERIOR, ope_GrupoActual), 2u);
    EXPECT_EQ(opraf_mas_cercano(&dentro, ARM_SUPERIOR, ope_GrupoActual), 1u);
    const int nada = pitido(SONIDO_DEFECTO);
    EXPECT_FALSE(opraf_borra(&lejos, ARM_INFERIOR, ope_GrupoActual));
    EXPECT_NE(plat_ultimo_pitido(), nada);
    EXPECT_EQ(plat_ultimo_pitido(), pitido(SONIDO_INFORMACION));
    EXPECT_EQ(num_refuerzos(), 2);

    for (panyo_t *pa : {abajo, arriba}) pa_lo_desmarca(pa);
    ASSERT_TRUE(opraf_borra(&dentro, ARM_INFERIOR, ope_GrupoActual));
    ASSERT_EQ(num_refuerzos(), 1);
    EXPECT_EQ(refuerzo(1)->datos.sup_inf, ARM_SUPERIOR);
    opraf_caras_existentes(ope_GrupoActual, &sup, &inf);
    EXPECT_TRUE(sup);
    EXPECT_FALSE(inf);
    EXPECT_EQ(unre_texto_UNDO(), texto("#585#"));
    unre_deshacer();
    EXPECT_EQ(num_refuerzos(), 2);
    unre_rehacer();
    EXPECT_EQ(num_refuerzos(), 1);
}

// Regeneration lays every band again inside one step of kind 2.
TEST_F(RefuerzosForjado, RegenerarEsUnPaso)
{
    ASSERT_TRUE(entra(0.60));
    ASSERT_TRUE(entra(0.20));
    EXPECT_TRUE(opraf_regenera(ope_GrupoActual));
    EXPECT_EQ(num_refuerzos(), 2);
    EXPECT_EQ(refuerzo(1)->nBarras, 4);
    EXPECT_EQ(refuerzo(2)->nBarras, 2);
    EXPECT_EQ(unre_texto_UNDO(), texto("#1208#"));
}

// A floor with neither a solid nor a waffle panel nor any reinforcement
// offers nothing: the operation ends at its first event without a box.
TEST_F(RefuerzosForjado, PlantaSinLosasTerminaEnseguida)
{
    abajo->tipo_panyo = PANYO_UNIDIR;
    arriba->tipo_panyo = PANYO_UNIDIR;
    EXPECT_EQ(opraf_menu(ope_GrupoActual), 0);
    const std::string m = mensajes([] { EXPECT_EQ(opraf_opcion('1', 9, ope_GrupoActual), -1); });
    EXPECT_EQ(m, "");
    EXPECT_EQ(opraf_estado(), OPRAF_DIALOGO);
    abajo->tipo_panyo = PANYO_LOSA;
    arriba->tipo_panyo = PANYO_LOSA;
}

// The options start as the defaults and keep the last choice; the steel
// 255 becomes a steel compatible with the concrete; values typed outside
// their ranges keep the old ones.
TEST_F(RefuerzosForjado, OpcionesYValoresDelDialogo)
{
    datos_ref_barras_t *d = opraf_crea_datos();
    EXPECT_EQ(d->sup_inf, ARM_SUPERIOR);
    EXPECT_EQ(d->tipoAcero, 255);
    EXPECT_EQ(d->nRedondos, 1);
    EXPECT_EQ(d->indDiam, 2);
    EXPECT_EQ(d->separacion, 20);
    EXPECT_EQ(d->pata, 10);
    EXPECT_EQ(opraf_crea_datos(), d);
    ASSERT_GT(DatMater.numAceros, 0);
    const uint16_t h = vdefObra.horm_forjados.indice;
    const uint8_t a = dgraf_acero_inicial(255, h);
    EXPECT_LT(a, DatMater.numAceros);
    EXPECT_TRUE(dgraf_acero_compatible(a, h));
    EXPECT_EQ(dgraf_acero_inicial(a, h), a);
    EXPECT_FALSE(dgraf_acero_compatible(DatMater.numAceros, h));

    plat_hwnd_t v = pantalla_prueba_ventana(0);
    res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
    d->tipoAcero = a;
    qdlog dlg = dgraf_crea_dialogo(d, h);
    ASSERT_NE(dlg, nullptr);
    struct {
        int16_t id;
        const char *escrito, *queda;
    } casos[] = {{16, "120", "20"}, {16, "35", "35"}, {16, "4", "35"}, {12, "5", "1"},  {12, "3", "3"},
                 {14, "2", "10"},   {14, "100", "100"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.escrito);
        qitem it = dlg_GetItem(dlg, c.id);
        dlg_SetTextoItem(dlg, it, c.escrito);
        dgraf_item(dlg, it, nullptr);
        EXPECT_STREQ(dlg_GetTextoItem(it), c.queda);
    }
    dgraf_item(dlg, dlg_GetItem(dlg, 10), nullptr);
    datos_ref_barras_t r = *d;
    dgraf_acepta(&r);
    EXPECT_EQ(r.separacion, 35);
    EXPECT_EQ(r.nRedondos, 3);
    EXPECT_EQ(r.pata, 100);
    EXPECT_EQ(r.sup_inf, ARM_INFERIOR);
    EXPECT_EQ(d->separacion, 20);   // the options change only when accepted
    dlg_LiberaDlog(dlg);
    res_CierraRecursos();
    (void)v;
    plat_ventana_reinicia();
    pantalla_planta_reinicia();
}

// The steels of the bands of every group's floor, each once.
TEST_F(RefuerzosForjado, AcerosDeLasArmadurasPredeterminadas)
{
    opraf_crea_datos()->tipoAcero = 1;
    ASSERT_TRUE(entra(0.40));
    ASSERT_TRUE(entra(0.20));
    array_t *a = pln_aceros_de_armaduras_predeterminadas(&vdefObra);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(arr_GetNumElementos(a), 1u);
    EXPECT_EQ(arr_GetUShort(a, 0), 1);
    arr_Destruir(a);
}

}  // namespace
