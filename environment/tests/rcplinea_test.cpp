// Line receiver: chains, refusals, the second button and the end.
#include <gtest/gtest.h>

#include "prueba_receptores.h"
#include "rcplinea.h"

namespace {

// Checks the line receiver by feeding it event sequences and comparing the result digits, the held
// first point and the log of callbacks. The callbacks take their answers from s_mando, which the
// fixture resets before each test and which a test may change between events to turn a refusal
// into an acceptance. Most of the tests build the receiver with completo; the others leave
// callbacks out to see what the receiver does without them.
struct Mando {
    bool continuar = false;
    int16_t acepta_segundo = 1;
    int16_t acepta_fin = 1;
};
Mando s_mando;

// Runs at the receiver's first event, so continuar must be set before that event to have effect.
// It makes the end of each segment the first point of the next one.
void comenzar(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    anota("Comenzar");
    if (s_mando.continuar) rcplinea_ContinuarLinea(rcp);
}
int16_t terminar(rcpOpc *, vplan_salida_t *, void *, void *)
{
    anota("Terminar");
    return s_mando.acepta_fin;
}
int16_t primero(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Primero(" + pt(p) + ")");
    return 1;
}
int16_t segundo_cb(rcpOpc *rcp, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Segundo(" + pt(rcplinea_PrimerPunto(rcp)) + ">" + pt(p) + ")");
    return s_mando.acepta_segundo;
}
// Here a nonzero last argument means erase and is logged as "-".
void cursor(void *, void *, vplan_salida_t *, const punto_t *p, int16_t borrar)
{
    anota(std::string(borrar ? "-" : "+") + "C(" + pt(p) + ")");
}
void linea(void *, void *, vplan_salida_t *, const punto_t *a, const punto_t *p, int16_t borrar)
{
    anota(std::string(borrar ? "-" : "+") + "L(" + pt(a) + ">" + pt(p) + ")");
}

rcpOpc *completo() { return rcplinea_Crear(0, nullptr, comenzar, terminar, nullptr, primero, segundo_cb, cursor, linea, nullptr, nullptr, nullptr); }

class Linea : public PruebaReceptor {
protected:
    void SetUp() override
    {
        PruebaReceptor::SetUp();
        s_mando = Mando();
    }
};

TEST_F(Linea, SinLlamadasDosClicsYElSegundoBotonTermina)
{
    rcpOpc *rcp = rcplinea_Crear(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
    // With no callbacks at all a click is still accepted: the first one holds its point and turns
    // the drawing on, the next one releases it.
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), clic(1, 1)}), "01");
    EXPECT_TRUE(rcplinea_HayPrimerPunto(rcp));
    EXPECT_TRUE(rcp->moviendo);
    EXPECT_EQ(trata_todos(rcp, {clic(2, 2)}), "1");
    EXPECT_FALSE(rcplinea_HayPrimerPunto(rcp));
    EXPECT_FALSE(rcp->moviendo);
    EXPECT_EQ(trata_todos(rcp, {segundo(2, 2)}), "3");
    rcpopc_Libera(&rcp);
}

TEST_F(Linea, SegmentoConGomaElasticaYCursor)
{
    rcpOpc *rcp = completo();
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), mov(1, 1), clic(1, 1), mov(3, 1), clic(3, 1)}), "00101");
    // The first click puts a zero-length line on screen, (1,1) to (1,1), so that the following
    // move has something to erase. Each erasure comes before the point is offered, and the cursor
    // returns once the segment is closed.
    EXPECT_EQ(registro_texto(),
              "Comenzar +C(1,1) -C(1,1) Primero(1,1) +L(1,1>1,1) -L(1,1>1,1) +L(1,1>3,1) -L(1,1>3,1) "
              "Segundo(1,1>3,1) +C(3,1)");
    rcpopc_Libera(&rcp);
}

TEST_F(Linea, SegundoPuntoRechazadoConservaElPrimero)
{
    s_mando.acepta_segundo = 0;
    rcpOpc *rcp = completo();
    trata_todos(rcp, {mov(0, 0), clic(1, 1), clic(2, 2)});
    EXPECT_TRUE(rcplinea_HayPrimerPunto(rcp));
    registro_llamadas().clear();
    s_mando.acepta_segundo = 1;
    trata(rcp, clic(5, 5));
    // The refused click left the line to (2,2) drawn, so it is erased first. There is no second
    // "Primero", because (1,1) was never released.
    EXPECT_EQ(registro_texto(), "-L(1,1>2,2) Segundo(1,1>5,5) +C(5,5)");
    rcpopc_Libera(&rcp);
}

TEST_F(Linea, CadenaDeDosSegmentosYElSegundoBotonSueltaElPunto)
{
    s_mando.continuar = true;
    rcpOpc *rcp = completo();
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), clic(1, 0), clic(2, 0), clic(3, 0)}), "0111");
    // The click at (2,0) closes one segment and is offered at once as the first point of the next,
    // so three clicks make two segments and leave (3,0) held.
    EXPECT_EQ(registro_texto(),
              "Comenzar Primero(1,0) +L(1,0>1,0) -L(1,0>1,0) Segundo(1,0>2,0) Primero(2,0) +L(2,0>2,0) "
              "-L(2,0>2,0) Segundo(2,0>3,0) Primero(3,0) +L(3,0>3,0)");
    EXPECT_EQ(pt(rcplinea_PrimerPunto(rcp)), "3,0");
    registro_llamadas().clear();
    // In a chain the second button first gives up the held point and returns 2; only with nothing
    // held does it end the command with 3.
    EXPECT_EQ(trata_todos(rcp, {segundo(3, 0)}), "2");
    EXPECT_FALSE(rcplinea_HayPrimerPunto(rcp));
    EXPECT_EQ(registro_texto(), "-L(3,0>3,0) +C(3,0)");
    EXPECT_EQ(trata_todos(rcp, {segundo(3, 0)}), "3");
    rcpopc_Libera(&rcp);
}

TEST_F(Linea, SinPrimerPuntoPropioNoSeDibujaElCursor)
{
    rcpOpc *rcp = rcplinea_Crear(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, cursor, linea, nullptr,
                                 nullptr, nullptr);
    // The cursor callback is present, yet the moves log nothing, since there is no first-point
    // callback; the rubber line does not depend on it.
    trata_todos(rcp, {mov(0, 0), mov(1, 1), mov(2, 2), clic(2, 2)});
    EXPECT_EQ(registro_texto(), "+L(2,2>2,2)");
    rcpopc_Libera(&rcp);
}

TEST_F(Linea, ElFinConPrimerPuntoLoSueltaYElRechazoLoConserva)
{
    s_mando.acepta_fin = 0;
    rcpOpc *rcp = completo();
    trata_todos(rcp, {mov(0, 0), clic(1, 1)});
    EXPECT_EQ(trata(rcp, fin()), 0);
    EXPECT_TRUE(rcplinea_HayPrimerPunto(rcp));
    s_mando.acepta_fin = 1;
    EXPECT_EQ(trata(rcp, fin()), 3);
    EXPECT_FALSE(rcplinea_HayPrimerPunto(rcp));
    EXPECT_FALSE(rcp->moviendo);
    // The same receiver starts again from scratch.
    s_mando.continuar = true;
    // The opening 0 shows that the start ran again, which is also when the new value of continuar
    // is read.
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), clic(1, 1), clic(2, 2)}), "011");
    rcpopc_Libera(&rcp);
}

// A command ended from outside while it refuses and holds its first point:
// the receiver and the point go, and the next command gets a fresh receiver.
int s_datos_liberados = 0;
// Gets the address of the receiver's data pointer so that it can set it to null after freeing the
// data.
void libera_datos(void **d)
{
    s_datos_liberados++;
    delete static_cast<int *>(*d);
    *d = nullptr;
}

TEST_F(Linea, FinDesdeFueraRechazadoLiberaElPuntoYLosDatos)
{
    s_mando.acepta_fin = 0;
    s_datos_liberados = 0;
    rcpOpc *rcp = rcplinea_Crear(0, new int(1), comenzar, terminar, nullptr, primero, segundo_cb, cursor, linea,
                                 nullptr, nullptr, libera_datos);
    trata_todos(rcp, {mov(0, 0), clic(1, 1), mov(2, 2)});
    evtOpc *e = evtopc_Crear(nullptr, nullptr, 0, 0, -1, 0, CIERTO, CIERTO, DBL_MAX, nullptr);
    // The result still tells of the refusal, 0, but the receiver is freed all the same and the
    // caller's pointer becomes null.
    EXPECT_EQ(rcpopc_TerminaDesdeFuera(&rcp, e), 0);
    evtopc_Libera(e);
    EXPECT_EQ(rcp, nullptr);
    EXPECT_EQ(s_datos_liberados, 1);
}

}  // namespace
