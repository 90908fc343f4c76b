// Receiver core: sequences of events against the log of callbacks they leave.
#include <gtest/gtest.h>

#include "prueba_receptores.h"
#include "rcpopc.h"

namespace {

// How the command of a case behaves.
struct Mando {
    bool mover = true;           // the start switches the drawing on
    bool capturar = false;       // the filter snaps to the nearest integer
    bool magnitudes = false;     // the start asks for magnitudes
    int16_t acepta_fin = 1;      // answer of the end callback
    // The second-button callback asks for the end, which then takes place within the same event.
    bool finaliza_en_boton2 = false;
};
Mando s_mando;

void comenzar(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    anota("Comenzar");
    if (s_mando.mover) rcpopc_ComienzaMover(rcp);
    if (s_mando.magnitudes) rcpopc_EsperaMagnitudCalculadora(rcp);
}
int16_t terminar(rcpOpc *, vplan_salida_t *, void *, void *)
{
    anota("Terminar");
    return s_mando.acepta_fin;
}
void aparece(void *, void *, vplan_salida_t *, const punto_t *p) { anota("Aparece(" + pt(p) + ")"); }
void borra(void *, void *, vplan_salida_t *, const punto_t *p) { anota("Borra(" + pt(p) + ")"); }
void desaparece(void *, void *, vplan_salida_t *, const punto_t *p) { anota("Desaparece(" + pt(p) + ")"); }
void dibuja(void *, void *, vplan_salida_t *, const punto_t *p) { anota("Dibuja(" + pt(p) + ")"); }
// Compares addresses, not coordinates: during the callback the receiver must give back the very
// point it passed. The text adds the offset from the snapped point to the pointer and the mark of
// a typed point.
std::string punto_metido(rcpOpc *rcp, const punto_t *p)
{
    EXPECT_EQ(rcpopc_PuntoMetido(rcp), p);
    return pt(p) + " d" + pt(rcp->difCur) + " t" + std::to_string(rcp->puntoCalculadora);
}
void boton1(rcpOpc *rcp, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Boton1(" + punto_metido(rcp, p) + ")");
}
void boton2(rcpOpc *rcp, vplan_salida_t *, void *, void *, const punto_t *p)
{
    anota("Boton2(" + punto_metido(rcp, p) + ")");
    if (s_mando.finaliza_en_boton2) rcpopc_Finalizar(rcp);
}
void magnitud_cb(rcpOpc *, void *, void *, double v) { anota("Magnitud(" + num(v) + ")"); }
// Null leaves the point as it is; otherwise the result is a new point that passes to the receiver,
// as nothing here frees it. Adding 0.5 and truncating rounds (1.25,2.5) to (1,3), which leaves the
// offset 0.25,-0.5. This rounding holds from zero up, the range the cases stay in.
punto_t *captura(void *, void *, const punto_t *p, int16_t entrando)
{
    if (!s_mando.capturar) return nullptr;
    anota("Captura" + std::to_string(entrando));
    return p_crea(double(long(p->x + 0.5)), double(long(p->y + 0.5)));
}

// The second-button callback goes before the first-button one in the argument list. There is no
// data, so no release callback is needed.
rcpOpc *crea_receptor()
{
    return rcpopc_Crear(7, nullptr, comenzar, terminar, aparece, borra, desaparece, dibuja, boton2, boton1,
                        magnitud_cb, captura, nullptr);
}

// One sequence with what it must leave: resultados has a digit for each event, and registro the
// log entries joined by single spaces. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct Caso {
    const char *nombre;
    Mando mando;
    std::vector<Ev> eventos;
    const char *resultados;
    const char *registro;
};

Mando sin_mover() { Mando m; m.mover = false; return m; }
Mando con_captura() { Mando m; m.capturar = true; return m; }
Mando rechaza() { Mando m; m.acepta_fin = 0; return m; }
Mando con_magnitudes() { Mando m; m.magnitudes = true; return m; }
Mando fin_en_boton2() { Mando m; m.finaliza_en_boton2 = true; return m; }

// In the results 0 is nothing to report, 1 a first-button click, 2 the second button and 3 the
// end; a refused end gives 0, or 1 when it came with a click. The first event only starts the
// command, and its click is not delivered. A repeated move to the same point does not redraw. A
// typed (7.3,8) reaches the button callback unsnapped, while the redraw after it uses the snapped
// (7,8).
const Caso s_casos[] = {
    {"ElPrimerEventoSoloComienza", Mando(), {clic(1, 2)}, "0", "Comenzar"},
    {"PrimerEventoConFinalizarTermina", Mando(), {fin()}, "3", "Comenzar Terminar"},
    {"MoverDibujaYBorra",
     Mando(),
     {mov(0, 0), mov(1, 1), mov(1, 1), mov(2, 2)},
     "0000",
     "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Dibuja(2,2)"},
    {"ClicBorraLlamaYRedibuja",
     Mando(),
     {mov(0, 0), mov(1, 1), clic(1, 1)},
     "001",
     "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Boton1(1,1 d0,0 t0) Dibuja(1,1)"},
    {"PerderElPuntoBorraYDesaparece",
     Mando(),
     {mov(0, 0), mov(1, 1), fuera(), fuera()},
     "0000",
     "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Desaparece(-)"},
    {"ClicAjustadoConSuDesplazamiento",
     con_captura(),
     {mov(0, 0), clic(1.25, 2.5)},
     "01",
     "Comenzar Aparece(1.25,2.5) Captura1 Boton1(1,3 d0.25,-0.5 t0) Captura0 Dibuja(1,3)"},
    {"PuntoTecleadoSinFiltro",
     con_captura(),
     {mov(0, 0), mov(4, 4), tecleo(7.3, 8)},
     "001",
     "Comenzar Aparece(4,4) Captura0 Dibuja(4,4) Borra(4,4) Boton1(7.3,8 d0,0 t1) Captura0 Dibuja(7,8)"},
    {"SinMoverNoHayDibujosPeroSiPuntos",
     sin_mover(),
     {mov(0, 0), mov(1, 1), clic(2, 2), segundo(3, 3)},
     "0012",
     "Comenzar Boton1(2,2 d0,0 t0) Boton2(3,3 d0,0 t0)"},
    {"MagnitudSoloLlamaOnMagnitud",
     con_magnitudes(),
     {mov(0, 0), magnitud(5)},
     "00",
     "Comenzar Aparece(9,9) Magnitud(5) Dibuja(9,9)"},
    {"SegundoBotonTerminaLoMostrado",
     Mando(),
     {mov(0, 0), mov(1, 1), segundo(1, 1), mov(2, 2)},
     "0020",
     "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Boton2(1,1 d0,0 t0) Desaparece(1,1) Dibuja(1,1) "
     "Borra(1,1) Dibuja(2,2)"},
    {"FinBorraDesapareceYTermina",
     Mando(),
     {mov(0, 0), mov(1, 1), fin()},
     "003",
     "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Desaparece(-) Terminar"},
    {"FinRechazadoSigue",
     rechaza(),
     {mov(0, 0), mov(1, 1), fin(), mov(2, 2)},
     "0000",
     "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Desaparece(-) Terminar Aparece(2,2) Dibuja(2,2)"},
    {"FinPedidoDesdeElSegundoBoton",
     fin_en_boton2(),
     {mov(0, 0), mov(1, 1), segundo(1, 1)},
     "003",
     "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Boton2(1,1 d0,0 t0) Desaparece(1,1) Terminar"},
    {"ClicRechazadoAlFinalDevuelveElResultado",
     rechaza(),
     {mov(0, 0), [] { Ev e = clic(1, 1); e.finalizar = CIERTO; return e; }()},
     "01",
     "Comenzar Aparece(1,1) Boton1(1,1 d0,0 t0) Desaparece(1,1) Terminar"},
};

class CasosReceptor : public PruebaReceptor, public ::testing::WithParamInterface<Caso> {};

TEST_P(CasosReceptor, DejaElRegistroEsperado)
{
    const Caso &c = GetParam();
    // Set before any event is fed, because the callbacks read it while the sequence runs.
    s_mando = c.mando;
    rcpOpc *rcp = crea_receptor();
    EXPECT_EQ(trata_todos(rcp, c.eventos), c.resultados);
    EXPECT_EQ(registro_texto(), c.registro);
    rcpopc_Libera(&rcp);
    EXPECT_EQ(rcp, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Receptor, CasosReceptor, ::testing::ValuesIn(s_casos),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

TEST_F(PruebaReceptor, TrasTerminarQuedaComoNuevoYVuelveAEmpezar)
{
    s_mando = Mando();
    s_mando.magnitudes = true;
    rcpOpc *rcp = crea_receptor();
    // Capture is switched off and magnitudes are asked for on purpose, so that finding both back
    // at their initial values below proves a reset and not a state that was never touched.
    rcpopc_DesactivaCaptura(rcp);
    EXPECT_EQ(trata_todos(rcp, {mov(0, 0), mov(1, 1), fin()}), "003");
    EXPECT_TRUE(rcp->principio);
    EXPECT_TRUE(rcp->capturar);
    EXPECT_FALSE(rcp->finalizar || rcp->esperaMagnitudCalculadora || rcp->mostrando || rcp->dibujado ||
                 rcp->moviendo || rcp->puntoCalculadora);
    registro_llamadas().clear();
    EXPECT_EQ(trata_todos(rcp, {mov(5, 5), mov(6, 6)}), "00");
    // "Comenzar" appears again and the move to (5,5) draws nothing: the first event after an end
    // is once more only a start.
    EXPECT_EQ(registro_texto(), "Comenzar Aparece(6,6) Dibuja(6,6)");
    rcpopc_Libera(&rcp);
}

TEST_F(PruebaReceptor, ClicYSegundoBotonSuenan)
{
    s_mando = Mando();
    rcpOpc *rcp = crea_receptor();
    // This move uses up the starting event; a click in its place would not be delivered.
    trata(rcp, mov(0, 0));
    trata(rcp, clic(1, 1));
    EXPECT_EQ(plat_num_pitidos(), 1);
    trata(rcp, segundo(1, 1));
    EXPECT_EQ(plat_num_pitidos(), 2);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_EXCLAMACION);
    rcpopc_Libera(&rcp);
}

TEST_F(PruebaReceptor, ElEventoGuardaUnaCopiaDelPuntoTecleado)
{
    punto_t *q = p_crea(1, 2);
    evtOpc *e = evtopc_Crea(nullptr, nullptr, 0, 0, '1', 1, FALSO, FALSO, DBL_MAX, q);
    // Changing the original after the event exists tells a copy from a kept pointer: a kept
    // pointer would give 5,6 below.
    p_asigna(5, 6, q);
    punto_t *copia = nullptr;
    evtopc_Calculadora(e, &copia, nullptr);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(pt(copia), "1,2");
    // The point handed out belongs to the caller and is freed apart from both the original and the
    // event.
    p_libera(copia);
    p_libera(q);
    evtopc_Libera(e);
}

// The data of a receiver is freed through its callback, whatever the end.
int s_liberados = 0;
void libera_datos(void **d)
{
    s_liberados++;
    delete static_cast<int *>(*d);
    *d = nullptr;
}

TEST_F(PruebaReceptor, TerminarDesdeFueraLiberaAunqueElMandoRechace)
{
    s_mando = rechaza();
    s_liberados = 0;
    // The data is allocated here but released by libera_datos, which the receiver calls; the test
    // itself must not free it.
    rcpOpc *rcp = rcpopc_Crear(1, new int(3), comenzar, terminar, aparece, borra, desaparece, dibuja, boton2,
                               boton1, nullptr, nullptr, libera_datos);
    trata(rcp, mov(0, 0));
    trata(rcp, mov(1, 1));
    evtOpc *e = evtopc_Crear(nullptr, nullptr, 0, 0, -1, 0, CIERTO, CIERTO, DBL_MAX, nullptr);
    EXPECT_EQ(rcpopc_TerminaDesdeFuera(&rcp, e), 0);
    evtopc_Libera(e);
    EXPECT_EQ(rcp, nullptr);
    EXPECT_EQ(s_liberados, 1);
    // The refusal does not cut the sequence short: the drawing is erased and the end callback
    // asked before the receiver goes.
    EXPECT_EQ(registro_texto(), "Comenzar Aparece(1,1) Dibuja(1,1) Borra(1,1) Desaparece(-) Terminar");
}

TEST_F(PruebaReceptor, DatosSinLiberarSeInforman)
{
    // A local variable serves as the data, so leaving it unreleased leaks nothing.
    int dato = 0;
    rcpOpc *rcp = nullptr;
    // Runs the code and collects the text of each failed check. The receiver is declared outside
    // so that its pointer can be examined afterwards.
    auto textos = prueba_informes([&] {
        rcp = rcpopc_Crear(1, &dato, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr);
        rcpopc_Libera(&rcp);
    });
    // Stops the test here if the number differs, as the lines below index both texts. The first
    // report is for the absent release callback, the second for data still set when the receiver
    // is freed.
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_THAT(textos[0], Informe("(OnLiberaDatos) != NULL"));
    EXPECT_THAT(textos[1], Informe("(*rcpOpc)->datosOpcion == NULL"));
    EXPECT_EQ(rcp, nullptr);
}

TEST_F(PruebaReceptor, ConmutadoresEnElEstadoEquivocadoSeInforman)
{
    s_mando = Mando();
    rcpOpc *rcp = crea_receptor();
    auto textos = prueba_informes([&] {
        // No event has been fed, so drawing is still off and capture still on; each call asks for
        // the state the receiver is already in and gives one report.
        rcpopc_TerminaMover(rcp);
        rcpopc_ActivaCaptura(rcp);
    });
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_THAT(textos[0], Informe("rcpOpc->moviendo == CIERTO"));
    EXPECT_THAT(textos[1], Informe("rcpOpc->capturar == FALSO"));
    rcpopc_Libera(&rcp);
}

}  // namespace
