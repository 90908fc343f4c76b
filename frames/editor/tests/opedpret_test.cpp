// Tests of the prestressed-beam option on the editor's elevation of a frame
// whose middle span is prestressed: only that span is taken, a type changed
// within its family rebuilds nothing, a family of another depth rebuilds
// the span's section with the node objects beside it and marks its bars and
// stirrup zones, and the alignment is asked of the caller's callback or
// centred without one.
#include "opedpret.h"

#include "nudpil.h"
#include "opccalc.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_viga.h"
#include "prueba_zonas.h"
#include "vigconv.h"
#include "brochal.h"
#include "pilport.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

// Span numbers received by the alignment callback, in call order. They live at file scope because
// the callback is a plain function with no argument that could lead back to the fixture; SetUp and
// each table case clear them.
std::vector<uint16_t> s_tramos_pedidos;
int16_t alineacion(const struct obra_t *, uint16_t, uint16_t, uint16_t tramo)
{
    s_tramos_pedidos.push_back(tramo);
    return vig_AJUSTE_CENTRO;
}

// A frame whose span 1 is prestressed, with two families of two types each, plus the editor data
// the option works on. SetUp builds the model; each test calls prepara to draw it and then toma to
// pick a span.
class Pretensado : public PruebaZonas {
protected:
    opcVigas_t *opcv = nullptr;
    // The types and families keep pointers into this array, so it is a fixture member and outlives
    // each use of them.
    char nombres[6][8] = {"F1", "F2", "T1a", "T1b", "T2a", "T2b"};
    tipo_pretensada_t tipos[4] = {};
    familia_pretensada_t familias[2] = {};
    opmodp_datos_t d = {};

    void SetUp() override
    {
        PruebaZonas::SetUp();
        opcv = static_cast<opcVigas_t *>(calloc(1, sizeof(opcVigas_t)));
        obra->datosRes.opcVigas = opcv;
        // Types 0 and 1 go to the first family, 2 and 3 to the second, through the pointers set
        // below.
        for (int i = 0; i < 4; i++) tipos[i].nombre = nombres[2 + i];
        familias[0] = {nombres[0], 0.12, 0.10, 0.10, 0.5, 0, 2, &tipos[0]};
        familias[1] = {nombres[1], 0.12, 0.10, 0.15, 0.5, 0, 2, &tipos[2]};   // 5 cm deeper
        opcv->pretensadas.num_familias = 2;
        opcv->pretensadas.familia = familias;
        struct tramo &t = p->tramo[1];
        t.tipoVigaEx = vig_PRETENSADA;
        t.numTaconesPretensados = 1;
        t.taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
        // Stored numbers count from 1 while the popup rows count from 0: a stored 1 is row 0, so
        // choosing row 1 in the tests is a real change.
        t.taconPretensado[0].familia = t.taconPretensado[0].tipo = 1;
        // Zone 0 lies in span 0 and zone 1 in span 1; the checks rely on this order. The bar from
        // 4.5 to 7.5 belongs to span 1.
        estribo(0, 0.15, 3.85, 0.20);
        estribo(1, 0.15, 3.85, 0.20);
        prueba_portico_barra(p, BARRA_NEG, 4.5, 7.5, 0);
        s_tramos_pedidos.clear();
    }
    void TearDown() override
    {
        // The lists exist only if the test called prepara.
        if (dlgp.tramos != nullptr) {
            arr_DestruirPunteros(dlgp.tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
            arr_DestruirPunteros(dlgp.pilares, pil_libera);
            arr_DestruirPunteros(dlgp.brochales, br_libera);
            arr_Destruir(dlgp.tramos_pretensados);
        }
        if (dib != nullptr) dibp_libera(dib);
        dib = nullptr;
        // The pointer is cleared before the block is freed, so the base TearDown does not find a
        // dangling one.
        obra->datosRes.opcVigas = nullptr;
        free(opcv);
        PruebaZonas::TearDown();
    }
    void prepara(port_edita_pretensado_t func)
    {
        // A table test calls this once per case, so the lists of the previous case are released
        // before new ones are made.
        if (dlgp.tramos != nullptr) {
            arr_DestruirPunteros(dlgp.tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
            arr_DestruirPunteros(dlgp.pilares, pil_libera);
            arr_DestruirPunteros(dlgp.brochales, br_libera);
            arr_Destruir(dlgp.tramos_pretensados);
        }
        dibuja();
        dlgp.tramos = arr_CrearPunteros();
        dlgp.pilares = arr_CrearPunteros();
        dlgp.brochales = arr_CrearPunteros();
        ASSERT_TRUE(vig_tramos_de_portico(p, dlgp.tramos, oc.recLat, oc.recSup, oc.recInf, oc.ultimos[1], obra));
        ASSERT_TRUE(vig_pilares_brochales_de_portico(p, dlgp.tramos, dlgp.pilares, dlgp.brochales));
        // One entry per span, starting at 0; the option is expected to set the entry of the span
        // it changes to 1.
        dlgp.tramos_pretensados = arr_Crear(0, elem_U_SHORT, 0);
        for (uint16_t i = 0; i < p->numVigas; i++) arr_AnyadirUShort(dlgp.tramos_pretensados, 0);
        // Starting from empty data also forgets the span taken earlier, which belonged to the
        // previous drawing.
        d = {};
        d.tramo.dialogo = &dlgp;
        d.tramo.portico = dib;
        d.func_edita_pretensado = func;
    }
    // Takes the span under abscissa x, as the cursor does.
    void toma(double x)
    {
        // Half the height of the drawing serves as the ordinate, so a test only has to give x.
        double ox = 0, oy = 0, ex = 0, ey = 0;
        rec_GetLimites(dibp_limites(dib), &ox, &oy, &ex, &ey);
        punto_t *pt = p_crea(x, (oy + ey) / 2);
        // The filter leaves d.tramo.viga null over a span that is not prestressed. The returned
        // point belongs to the caller, hence the release.
        p_libera(opselm_CapturaTramo(&d.tramo, pt, opmodp_EsPretensado));
        p_libera(pt);
    }
    // Used only for its address, to tell whether the column object was replaced.
    const void *pilar(uint32_t i) const { return arr_GetPuntero(dibp_objetos(dib)->pilares, i); }
    double fondo_vigas() const { return Zona2D_GetLimites(dibp_objetos(dib)->zona)->ymin; }
};

// x = 2 falls in span 0, which is not prestressed, and x = 6 in span 1, which is.
TEST_F(Pretensado, SoloReaccionanLosTramosPretensados)
{
    prepara(nullptr);
    toma(2.0);
    EXPECT_EQ(d.tramo.viga, nullptr);
    toma(6.0);
    EXPECT_EQ(d.tramo.viga, obj_GetTramo(dibp_objetos(dib), 1));
}

TEST_F(Pretensado, FamiliaYTipo)
{
    struct caso_t {
        const char *que;
        int16_t familia, tipo;   // popup rows chosen, -1: none
        port_edita_pretensado_t func;
        bool cambia, seccion;
    };
    const caso_t casos[] = {
        {"otro tipo de la familia: ninguna seccion", -1, 1, nullptr, true, false},
        {"una familia mas alta: la seccion y los nudos", 1, -1, alineacion, true, true},
        {"lo mismo: nada", -1, -1, nullptr, false, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        // The cases share one frame, so whatever an earlier case may have changed is put back:
        // family and type, the 0.60 depth at both ends and the marks. This comes before prepara,
        // because the drawing is made from these values.
        p->tramo[1].taconPretensado[0].familia = p->tramo[1].taconPretensado[0].tipo = 1;
        for (struct seccion *s : {&p->tramo[1].datosTNormal.origen, &p->tramo[1].datosTNormal.extremo}) s->alto = 0.60;
        for (uint32_t k = 0; k < arr_GetNumElementos(p->estribos); k++)
            ((struct estribo *)arr_GetPuntero(p->estribos, k))->sin_solucion = FALSO;
        ((struct barra *)arr_GetPuntero(p->barras, 0))->modificada = FALSO;
        s_tramos_pedidos.clear();
        prepara(c.func);
        // Taken after prepara, which draws anew; the objects of an earlier drawing would prove
        // nothing.
        const double fondo = fondo_vigas();
        const void *pilar_antes = pilar(1);
        const tramo_dib_t *antes = obj_GetTramo(dibp_objetos(dib), 1);
        toma(6.0);
        // Queued before the option runs, since the dialog is answered from inside that call. With
        // both rows at -1 the dialog is still ended with 1, so the last case covers accepting
        // unchanged values.
        pasos().push_back([&](qdlog q) {
            if (c.familia >= 0) elige(q, 2, c.familia);
            if (c.tipo >= 0) elige(q, 3, c.tipo);
            dlg_TerminaDlog(1);
        });
        BOOL r = FALSO;
        const std::string m = corre([&] { r = opmodp_Seleccionar(&d); });
        // The step refers to this iteration's case, so none may remain queued for the next one.
        pasos().clear();
        EXPECT_EQ(r != FALSO, c.cambia) << m;
        EXPECT_EQ(dlgp.guardar != FALSO, c.cambia);
        // Set for a change of type alone too, although no section is rebuilt then.
        EXPECT_EQ(arr_GetUShort(dlgp.tramos_pretensados, 1), c.cambia ? 1 : 0);
        // The depth grows by the difference between the families, 0.15 - 0.10: from 0.60 to 0.65.
        EXPECT_NEAR(p->tramo[1].datosTNormal.origen.alto, c.seccion ? 0.65 : 0.60, 1e-9);
        // the span object at the new depth, the columns made again beside it
        EXPECT_EQ(obj_GetTramo(dibp_objetos(dib), 1) != antes, c.seccion);
        // A deeper beam grows downwards, so the lowest ordinate drops by the same 0.05.
        EXPECT_NEAR(fondo_vigas(), c.seccion ? fondo - 0.05 : fondo, 1e-6);
        EXPECT_EQ(pilar(1) != pilar_antes, c.seccion);
        // The count stays at 4: rebuilt columns take the place of the old ones and are not added
        // to them.
        EXPECT_EQ(arr_GetNumElementos(dibp_objetos(dib)->pilares), 4u);
        // the span's bars and stirrup zones marked, the others' not
        EXPECT_EQ(((struct estribo *)arr_GetPuntero(p->estribos, 1))->sin_solucion != FALSO, c.seccion);
        EXPECT_FALSE(((struct estribo *)arr_GetPuntero(p->estribos, 0))->sin_solucion);
        EXPECT_EQ(((struct barra *)arr_GetPuntero(p->barras, 0))->modificada != FALSO, c.seccion);
        // The callback gets the span number counted from 1, so index 1 arrives as 2, and exactly
        // once. With no callback, or with nothing changed, the list stays empty.
        EXPECT_EQ(s_tramos_pedidos, c.func != nullptr && c.cambia ? std::vector<uint16_t>{2} : std::vector<uint16_t>{});
    }
}

}  // namespace
