// Selection and move receivers: every click to the command, pick and place.
#include <gtest/gtest.h>

#include "prueba_receptores.h"
#include "rcpmueve.h"
#include "rcpselec.h"

namespace {

struct Mando {
    // The answers the pick and place callbacks give the move receiver. With 1 in selecciona the
    // click takes an element, while 0 makes the receiver go on choosing.
    int16_t selecciona = 1;
    int16_t coloca = 1;
};
Mando s_mando;

void seleccionar(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p) { anota("Sel(" + pt(p) + ")"); }
void resalte(void *, void *, vplan_salida_t *, const punto_t *p, int16_t borrar)
{
    // The sign tells drawing from erasing: a non-zero borrar logs "-S", zero logs "+S".
    anota(std::string(borrar ? "-" : "+") + "S(" + pt(p) + ")");
}
void magnitud_cb(rcpOpc *, void *, void *, double v) { anota("Mag(" + num(v) + ")"); }
void pide_magnitudes(rcpOpc *rcp, vplan_salida_t *, void *, void *) { rcpopc_EsperaMagnitudCalculadora(rcp); }

class Seleccion : public PruebaReceptor {};

TEST_F(Seleccion, CadaClicLlegaYElSegundoBotonTermina)
{
    rcpOpc *rcp = rcpselec_Crear(0, nullptr, nullptr, nullptr, seleccionar, nullptr, resalte, nullptr, nullptr,
                                 nullptr);
    // One digit per event: moves give 0, clicks 1 and the second button 3, which ends the
    // receiver.
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), mov(1, 1), clic(1, 1), clic(4, 4), segundo(4, 4)}), "00113");
    // The highlight is erased before the command runs and drawn again after it. The second click
    // erases at the old point (1,1), calls Sel(4,4), then draws at (4,4). The first move, to
    // (0,0), leaves no entry.
    EXPECT_EQ(registro_texto(), "+S(1,1) -S(1,1) Sel(1,1) +S(1,1) -S(1,1) Sel(4,4) +S(4,4) -S(4,4)");
    rcpopc_Libera(&rcp);
}

TEST_F(Seleccion, LasMagnitudesLleganSoloSiElComienzoLasPide)
{
    rcpOpc *rcp = rcpselec_Crear(0, nullptr, pide_magnitudes, nullptr, seleccionar, nullptr, nullptr, magnitud_cb,
                                 nullptr, nullptr);
    trata_todos(rcp, {mov(0, 0), magnitud(2.5)});
    EXPECT_EQ(registro_texto(), "Mag(2.5)");
    rcpopc_Libera(&rcp);
    registro_llamadas().clear();
    // Same events and same magnitude callback, but no start callback to ask for magnitudes, so the
    // 2.5 must not arrive.
    rcp = rcpselec_Crear(0, nullptr, nullptr, nullptr, seleccionar, nullptr, nullptr, magnitud_cb, nullptr,
                         nullptr);
    trata_todos(rcp, {mov(0, 0), magnitud(2.5)});
    EXPECT_EQ(registro_texto(), "");
    rcpopc_Libera(&rcp);
}

int16_t sel_mueve(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Coge(" + pt(p) + ")");
    return s_mando.selecciona;
}
int16_t nueva(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Pon(" + pt(p) + ")");
    return s_mando.coloca;
}
void cursor(void *, void *, vplan_salida_t *, const punto_t *p, int16_t borrar)
{
    anota(std::string(borrar ? "-" : "+") + "C(" + pt(p) + ")");
}
void movimiento(void *, void *, vplan_salida_t *, const punto_t *p, int16_t borrar)
{
    anota(std::string(borrar ? "-" : "+") + "M(" + pt(p) + ")");
}
void muestra(void *, void *, vplan_salida_t *, const punto_t *p, int16_t aparece)
{
    anota(std::string(aparece ? "Ve(" : "NoVe(") + pt(p) + ")");
}
punto_t *a_enteros(void *, void *, const punto_t *p, int16_t)
{
    // Adds 0.5 and truncates, the nearest integer for the non-negative points used here: 1.3 gives
    // 1, 2.4 gives 2 and 2.6 gives 3.
    return p_crea(double(long(p->x + 0.5)), double(long(p->y + 0.5)));
}
int16_t suelta(rcpOpc *, vplan_salida_t *, void *, void *)
{
    anota("Suelta");
    return 1;
}

rcpOpc *mueve(bool con_suelta)
{
    return rcpmueve_Crear(0, nullptr, nullptr, nullptr, a_enteros, sel_mueve, nueva, cursor, movimiento, muestra,
                          nullptr, con_suelta ? suelta : nullptr, nullptr, nullptr);
}

class Mueve : public PruebaReceptor {
protected:
    void SetUp() override
    {
        PruebaReceptor::SetUp();
        // The callbacks read this global, so a 0 set by one test would otherwise carry over into
        // the next.
        s_mando = Mando();
    }
};

TEST_F(Mueve, CogeSinAjustarYColocaAjustando)
{
    rcpOpc *rcp = mueve(false);
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), mov(1.3, 1.3), clic(1.3, 1.3)}), "001");
    EXPECT_TRUE(rcpmueve_HaySeleccion(rcp));
    EXPECT_TRUE(rcp->capturar);
    EXPECT_EQ(trata_todos(rcp, {mov(2.4, 2.6), clic(2.4, 2.6)}), "01");
    EXPECT_FALSE(rcpmueve_HaySeleccion(rcp));
    EXPECT_FALSE(rcp->capturar);
    // Picking gets the raw point (1.3,1.3). While the element is held, points go through
    // a_enteros, so (2.4,2.6) is placed as (2,3). Once it is placed, the cursor returns at the raw
    // (2.4,2.6).
    EXPECT_EQ(registro_texto(),
              "Ve(1.3,1.3) +C(1.3,1.3) -C(1.3,1.3) Coge(1.3,1.3) +M(1,1) -M(1,1) +M(2,3) -M(2,3) Pon(2,3) "
              "+C(2.4,2.6)");
    rcpopc_Libera(&rcp);
}

TEST_F(Mueve, NadaCogidoSigueEligiendoSinAjuste)
{
    s_mando.selecciona = 0;
    rcpOpc *rcp = mueve(false);
    trata_todos(rcp, {mov(0, 0), clic(1.3, 1.3)});
    EXPECT_FALSE(rcpmueve_HaySeleccion(rcp));
    EXPECT_FALSE(rcp->capturar);
    rcpopc_Libera(&rcp);
}

TEST_F(Mueve, SegundoBotonConElementoSinLlamadaNoHaceNada)
{
    rcpOpc *rcp = mueve(false);
    // The second button gives 2 while an element is held, with or without a release callback; only
    // the callback's presence lets the element go.
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), clic(1, 1), segundo(1, 1)}), "012");
    EXPECT_TRUE(rcpmueve_HaySeleccion(rcp));
    rcpopc_Libera(&rcp);

    rcp = mueve(true);
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), clic(1, 1), segundo(1, 1)}), "012");
    EXPECT_FALSE(rcpmueve_HaySeleccion(rcp));
    // With nothing held any more, the same button now gives 3 and ends the receiver.
    EXPECT_EQ(trata_todos(rcp, {segundo(1, 1)}), "3");
    rcpopc_Libera(&rcp);
}

TEST_F(Mueve, FinConElementoCogidoLoSueltaYApagaElAjuste)
{
    rcpOpc *rcp = mueve(false);
    trata_todos(rcp, {mov(0, 0), clic(1, 1)});
    registro_llamadas().clear();
    EXPECT_EQ(trata(rcp, fin()), 3);
    // Ending erases the moving figure at its last adjusted point, then hides the element; that
    // call logs its point as "-".
    EXPECT_EQ(registro_texto(), "-M(1,1) NoVe(-)");
    EXPECT_FALSE(rcpmueve_HaySeleccion(rcp));
    EXPECT_TRUE(rcp->principio);
    rcpopc_Libera(&rcp);
}

}  // namespace
