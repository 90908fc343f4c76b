// The annotation operations driven through their receivers with recorded
// events on a recording screen: the creation of lines and arcs, the value
// proposal of a dimension, the highlight and selection, erase and assign
// of selected annotations, the move of each kind's zones and the menu that
// runs them.
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>

#include "csmdet.h"
#include "csmdib.h"
#include "csmmenu.h"
#include "csmmov.h"
#include "csmnue.h"
#include "csmsel.h"
#include "linmens.h"
#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "rcpmueve.h"
#include "rcpopc.h"
#include "velkconf.h"
#include "vplan_primitivas.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const MENSAJES = "usr/VELK/BRALDEN/MENSAJES.LST";

class Operaciones : public PruebaSalidas {
protected:
    DispositivoPrueba d;
    vplan_salida_t *s = nullptr;
    cosmetica_t *c = nullptr;
    EntornoPrueba test{"VELKTEST", "1"};
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        s = d.abre(SALIDA_PANTALLA);
        d.olvida();
        lm_Inicializa();   // the message line the options write on, with its prompt
        lm_Mensaje("%s", "");
        c = csm_crea();
    }
    void TearDown() override
    {
        csm_marca(s, c, NULL, 0, 0, 0);
        csm_libera(c);
        vplan_cierra_salida(s);
        lm_Libera();
        PruebaSalidas::TearDown();
    }
    // One event: tipo 0 the pointer there, 1 a click, 3 the second button.
    int ev(rcpOpc *r, double x, double y, int32_t tipo, BOOL sinPunto = FALSO, BOOL fin = FALSO)
    {
        dgen_t *g = dgen_crea(c, CSM_TIPO_COSMETICA);
        evtOpc *e = evtopc_Crear(g, s, x, y, 0, tipo, sinPunto, fin, DBL_MAX, NULL);
        const int res = rcpopc_TratarEvento(r, e);
        evtopc_Libera(e);
        dgen_libera(&g);
        return res;
    }
    int empieza(rcpOpc *r) { return ev(r, 0, 0, 0, CIERTO); }
    int termina(rcpOpc *r) { return ev(r, 0, 0, 0, CIERTO, CIERTO); }
    void clic(rcpOpc *r, double x, double y)
    {
        ev(r, x, y, 0);
        ev(r, x, y, 1);
    }
    csm_entidad_t *ent(uint32_t i) { return csm_entidad(c, i); }
    template <typename T> T *datos(uint32_t i) { return (T *)ent(i)->datos; }
    std::string mensajes() { return UnidadPrueba::lee(unidad.en(MENSAJES)); }
    void tipo_y_opcion(int tipo, int opcion) { csm_pon_tipo_y_opcion(&c->defecto, (int16_t)tipo, (int16_t)opcion); }
};

/* ---------------------------------------------------------------- creation */

TEST_F(Operaciones, LineasSeguidasConContinuarYPuntosRehusados)
{
    c->defecto.linea_continuar = CIERTO;
    c->defecto.linea_grosor = 3;
    rcpOpc *r = csm_opcion_nueva_linea(0, 0.1);
    empieza(r);
    clic(r, 0, 0);
    clic(r, 0, 0);          // the same point: silently refused
    clic(r, 2, 0);
    clic(r, 301, 0);        // out of the working range: refused with its box
    clic(r, 2, 3);
    ev(r, 2, 3, 3);         // drops the pending point
    EXPECT_EQ(ev(r, 2, 3, 3), 3);   // and with none the option ends
    rcpopc_Libera(&r);
    ASSERT_EQ(csm_num_entidades(c), 2u);
    EXPECT_EQ(datos<csm_linea_t>(0)->p2.x, 2.0);
    EXPECT_EQ(datos<csm_linea_t>(1)->p1.x, 2.0);
    EXPECT_EQ(datos<csm_linea_t>(1)->p2.y, 3.0);
    EXPECT_EQ(datos<csm_linea_t>(1)->grosor, 3);
    EXPECT_NE(mensajes().find("msg1678"), std::string::npos);
}

TEST_F(Operaciones, SinContinuarCadaLineaPideSuPrimerPunto)
{
    rcpOpc *r = csm_opcion_nueva_linea(0, 0.1);
    empieza(r);
    clic(r, 0, 0);
    clic(r, 1, 0);
    clic(r, 5, 5);
    clic(r, 6, 5);
    termina(r);
    rcpopc_Libera(&r);
    ASSERT_EQ(csm_num_entidades(c), 2u);
    EXPECT_EQ(datos<csm_linea_t>(1)->p1.x, 5.0);
}

TEST_F(Operaciones, UnArcoDeTresPuntosAlineadosEnHorizontalSeRehusa)
{
    c->defecto.arco_grosor = 2;
    rcpOpc *r = csm_opcion_nuevo_arco(0, 0.1);
    empieza(r);
    clic(r, 0, 0);
    clic(r, 0, 0);          // the other end on the first: refused
    clic(r, 4, 0);
    clic(r, 2, 0);          // on the same horizontal: refused
    EXPECT_EQ(csm_num_entidades(c), 0u);
    clic(r, 2, 1);
    ASSERT_EQ(csm_num_entidades(c), 1u);
    clic(r, 0, 0);          // slanted points make an arc that draws nothing
    clic(r, 1, 1);
    clic(r, 2, 2);
    termina(r);
    rcpopc_Libera(&r);
    ASSERT_EQ(csm_num_entidades(c), 2u);
    EXPECT_EQ(datos<csm_arco_t>(0)->p3.y, 1.0);
    EXPECT_EQ(datos<csm_arco_t>(0)->grosor, 2);
}

TEST_F(Operaciones, UnDetalleSinElegirTerminaAlEmpezar)
{
    rcpOpc *r = csm_opcion_nuevo_detalle(0, 0.1);
    EXPECT_EQ(empieza(r), 3);
    rcpopc_Libera(&r);
    EXPECT_NE(mensajes().find("msg1696"), std::string::npos);
}

TEST_F(Operaciones, PropuestaDelValorDeUnaCota)
{
    struct {
        double longitud;
        int unidad;
        uint16_t decimales;
        const char *propuesta;
    } casos[] = {
        {2.5, 1, 1, "250.0"},   {2.5, 0, 2, "2.50"},     {2.5, 2, 0, "2500"},
        {2.5, 0, 9, "2.500"},   {2.5, 1, 65535, "250.0"}, // beyond the unit's maximum: that maximum
        {123456.0, 1, 1, "#######"},
    };
    for (auto k : casos) {
        char t[8];
        csm_propuesta_valor_cota(k.longitud, k.unidad, k.decimales, t);
        EXPECT_STREQ(t, k.propuesta) << k.longitud << " " << k.unidad << " " << k.decimales;
    }
}

/* ---------------------------------------------------------------- selection, erase, assign */

TEST_F(Operaciones, ElResaltadoYLaSeleccionLlevanElEstado)
{
    csm_entidad_t *a = csm_anyade_linea({0, 0}, {1, 0}, 1, c);
    csm_entidad_t *b = csm_anyade_linea({0, 2}, {1, 2}, 1, c);
    csm_marca_pon_tam(0.1);
    csm_marca(s, c, a, 0, 0, 0);
    EXPECT_EQ(a->estado, 4);
    EXPECT_EQ(csm_marca(s, c, a, 1, 0, 1), 1u);
    EXPECT_EQ(a->estado, 1);
    csm_marca(s, c, b, 0, 0, 0);                  // the cursor leaves a for b
    EXPECT_EQ(a->estado, 1);
    EXPECT_EQ(b->estado, 4);
    csm_marca(s, c, a, 0, 0, 0);
    EXPECT_EQ(a->estado, 2);
    EXPECT_EQ(b->estado, 0);
    EXPECT_EQ(csm_marca(s, c, a, 1, 0, 1), 0u);   // selected twice: unselected, the count back
    EXPECT_EQ(a->estado, 0);
    EXPECT_EQ(csm_marca(s, c, NULL, 1, 0, 0), 0u);
}

TEST_F(Operaciones, BorrarQuitaLasSeleccionadasEnSuOrdenAunDetallesSinLimites)
{
    csm_anyade_linea({0, 0}, {1, 0}, 1, c);
    csm_anyade_detalle({0, 1}, {1, 1}, "/VIGA.FPL", 50, c);   // extents never computed
    csm_anyade_linea({0, 2}, {1, 2}, 1, c);
    csm_anyade_texto_punto({0, 3}, {1, 3}, 1, 1, cad_duplica("A"), c);
    ent(1)->estado = 1;
    ent(3)->estado = 1;
    csm_borra_seleccionadas(s, c, 0.1, 1, 2);
    ASSERT_EQ(csm_num_entidades(c), 2u);
    EXPECT_EQ(datos<csm_linea_t>(0)->p1.y, 0.0);
    EXPECT_EQ(datos<csm_linea_t>(1)->p1.y, 2.0);
}

TEST_F(Operaciones, BorrarSinNadaSeleccionadoTerminaSinPregunta)
{
    csm_anyade_linea({0, 0}, {1, 0}, 1, c);
    tipo_y_opcion(CSM_LINEA, 4);
    rcpOpc *r = csm_opcion_borrar(4, 0.1);
    empieza(r);
    ev(r, 0.5, 0.1, 0);
    EXPECT_EQ(ent(0)->estado, 4);
    EXPECT_EQ(ev(r, 0.5, 0.1, 3), 3);
    rcpopc_Libera(&r);
    EXPECT_EQ(csm_num_entidades(c), 1u);
    EXPECT_EQ(ent(0)->estado, 0);
}

TEST_F(Operaciones, AsignarDaElEstiloYUnaCotaGuardaSuValor)
{
    double *valor = (double *)mem_calloc(1, sizeof(double));
    *valor = 3.25;
    csm_anyade_acotacion({0, 0}, {2, 0}, 0.5, 1, 1, valor, 0, 2, 0, c);
    csm_anyade_detalle({0, 1}, {1, 1}, "/VIGA.FPL", 50, c);
    c->defecto.cota_unidad = 1;
    c->defecto.cota_decimales = 1;
    c->defecto.cota_grosor = 3;
    cad_libera(c->defecto.detalle_nombre);
    c->defecto.detalle_nombre = cad_duplica("/LOSA.FPL");
    c->defecto.detalle_escala = 20;
    ent(0)->estado = 1;
    ent(1)->estado = 1;
    csm_asigna_seleccionadas(s, c, 0.1, 0, 2);
    const csm_acotacion_t *a = datos<csm_acotacion_t>(0);
    EXPECT_EQ(a->unidad, 1);
    EXPECT_EQ(a->decimales, 1);
    EXPECT_EQ(a->grosor, 3);
    ASSERT_NE(a->valor, nullptr);
    EXPECT_EQ(*a->valor, 3.25);
    EXPECT_STREQ(datos<csm_detalle_t>(1)->nombre, "/LOSA.FPL");
    EXPECT_EQ(datos<csm_detalle_t>(1)->escala, 20);
    EXPECT_EQ(ent(0)->estado, 0);
}

TEST_F(Operaciones, AsignarSinNadaQueCambiarTerminaConSuAviso)
{
    csm_anyade_linea({0, 0}, {1, 0}, c->defecto.linea_grosor, c);
    tipo_y_opcion(CSM_LINEA, 3);
    rcpOpc *r = csm_opcion_asignar(3, 0.1);
    EXPECT_EQ(empieza(r), 3);
    rcpopc_Libera(&r);
    EXPECT_NE(mensajes().find("msg1669"), std::string::npos);
    EXPECT_EQ(ent(0)->estado, 0);   // the finish takes the mark off
}

/* ---------------------------------------------------------------- move */

TEST_F(Operaciones, MoverUnaLineaPorSusZonas)
{
    csm_anyade_linea({0, 0}, {3, 0}, 1, c);
    tipo_y_opcion(CSM_LINEA, 1);
    rcpOpc *r = csm_opcion_mover(1, 0.1);
    empieza(r);
    // grabbed near its end: that end at the grab point at once, then dropped
    clic(r, 2.9, 0.05);
    clic(r, 3, 1);
    EXPECT_EQ(datos<csm_linea_t>(0)->p2.y, 1.0);
    // the middle third translates it
    clic(r, 1.5, 0.5);
    ev(r, 2.5, 0.5, 0);
    clic(r, 2.5, 1.5);
    EXPECT_DOUBLE_EQ(datos<csm_linea_t>(0)->p1.x, 1.0);
    EXPECT_DOUBLE_EQ(datos<csm_linea_t>(0)->p1.y, 1.0);
    // an end dropped on the other end is refused and the line stays grabbed
    clic(r, 1.0, 1.0);
    clic(r, 4.0, 2.0);
    EXPECT_DOUBLE_EQ(datos<csm_linea_t>(0)->p1.x, 1.0);
    EXPECT_TRUE(rcpmueve_HaySeleccion(r));
    // the cancel shows it again unchanged and a second cancel ends
    ev(r, 1, 1, 3);
    EXPECT_FALSE(rcpmueve_HaySeleccion(r));
    EXPECT_EQ(ev(r, 1, 1, 3), 3);
    rcpopc_Libera(&r);
    EXPECT_DOUBLE_EQ(datos<csm_linea_t>(0)->p1.x, 1.0);
    EXPECT_EQ(ent(0)->estado, 0);
}

// The pointer leaving the drawing with a line grabbed draws the grabbed
// line where it stands (shown again while away); coming back draws it once
// more (hidden again) and the drag goes on to the drop.
TEST_F(Operaciones, AlSalirYVolverElPunteroLaAgarradaSeMuestraYSeOculta)
{
    csm_anyade_linea({0, 0}, {3, 0}, 1, c);
    tipo_y_opcion(CSM_LINEA, 1);
    rcpOpc *r = csm_opcion_mover(1, 0.1);
    empieza(r);
    clic(r, 2.9, 0.05);
    ASSERT_TRUE(rcpmueve_HaySeleccion(r));
    auto original = [&] {
        int n = 0;
        for (const std::string &l : d.llamadas) {
            double a, b, e, f;
            if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &a, &b, &e, &f) == 4 && a == 0 && b == 0 && e == 3 && f == 0) n++;
        }
        return n;
    };
    d.olvida();
    ev(r, 2.9, 0.05, 0, CIERTO);   // away
    EXPECT_EQ(original(), 1);
    d.olvida();
    ev(r, 2.5, 1.0, 0);   // back
    EXPECT_EQ(original(), 1);
    clic(r, 3, 1);
    EXPECT_FALSE(rcpmueve_HaySeleccion(r));
    EXPECT_EQ(datos<csm_linea_t>(0)->p2.y, 1.0);
    // with nothing grabbed the hover highlight goes when the pointer leaves
    ev(r, 1.5, 0.5, 0);
    EXPECT_EQ(ent(0)->estado, 4);
    ev(r, 1.5, 0.5, 0, CIERTO);
    EXPECT_EQ(ent(0)->estado, 0);
    ev(r, 1, 1, 3);
    // ending with a line grabbed, pointer there or away, shows it once
    for (bool fuera : {false, true}) {
        empieza(r);
        clic(r, 0.1, 0.95);   // grabbed again: the one line of the kind
        ASSERT_TRUE(rcpmueve_HaySeleccion(r)) << fuera;
        if (fuera) ev(r, 0.1, 0.95, 0, CIERTO);
        d.olvida();
        termina(r);
        int n = 0;
        for (const std::string &l : d.llamadas) {
            double a, b, e, f;
            if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &a, &b, &e, &f) == 4 && a == 0 && b == 0 && e == 3 && f == 1) n++;
        }
        EXPECT_EQ(n, fuera ? 0 : 1) << fuera;
    }
    rcpopc_Libera(&r);
}

TEST_F(Operaciones, UnTextoQueTaparíaSuPuntoNoSeSuelta)
{
    csm_anyade_texto_punto({0, 0}, {1, -1}, 1, 1, cad_duplica("ABCD"), c);
    tipo_y_opcion(CSM_TEXTO_PUNTO, 1);
    rcpOpc *r = csm_opcion_mover(1, 0.1);
    empieza(r);
    csm_punto_t a, b;
    csm_segmento_texto(2, 1, "ABCD", 1, {0, 0}, {1, -1}, &a, &b);
    clic(r, (a.x + b.x) / 2, a.y);     // the underline
    clic(r, -0.05, -0.05);             // its text would cover the point
    EXPECT_TRUE(rcpmueve_HaySeleccion(r));
    EXPECT_NE(mensajes().find("msg1674"), std::string::npos);
    clic(r, 2, -2);
    EXPECT_FALSE(rcpmueve_HaySeleccion(r));
    termina(r);
    rcpopc_Libera(&r);
    EXPECT_EQ(datos<csm_texto_punto_t>(0)->p2.x, 2.0);
    EXPECT_STREQ(datos<csm_texto_punto_t>(0)->texto, "ABCD");
}

TEST_F(Operaciones, UnDetalleMovidoTieneLosLimitesDeSuNuevoSitio)
{
    // the detail's plot file: a circle of radius 1 about its origin
    char ruta[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
    csm_ruta_detalle("/CIRCULO.FPL", ruta);
    vdir_ruta_sistema(ruta, sistema);
    std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
    vplan_salida_t *p = vplan_crea_salida_fpl(ruta);
    vplan_circulo(p, 0, 0, 1);
    vplan_cierra_salida(p);
    csm_anyade_detalle({0, 0}, {2, 0}, "/CIRCULO.FPL", 1, c);
    csm_detalle_t *x = datos<csm_detalle_t>(0);
    csm_calcula_limites_detalle(x);
    ASSERT_NE(x->limites, nullptr);
    tipo_y_opcion(CSM_DETALLE, 1);
    rcpOpc *r = csm_opcion_mover(1, 0.1);
    empieza(r);
    clic(r, 0.02, 0.02);    // by its insertion point: translated
    clic(r, 10, 299.5);     // the points in range, the circle not: refused
    EXPECT_TRUE(rcpmueve_HaySeleccion(r));
    EXPECT_NE(mensajes().find("msg1895"), std::string::npos);
    clic(r, 10, 1);
    termina(r);
    rcpopc_Libera(&r);
    EXPECT_NEAR(x->p1.x, 9.98, 1e-9);
    EXPECT_NEAR(x->p2.x, 11.98, 1e-9);
    // the old extents freed once (the sanitizer sees a second free or a use
    // after it), the new ones those of the new place
    ASSERT_NE(x->limites, nullptr);
    EXPECT_TRUE(x->limites->calculados);
    EXPECT_NEAR(x->limites->xmin, 8.98, 1e-3);
    EXPECT_NEAR(x->limites->ymax, 1.98, 1e-3);
    EXPECT_STREQ(x->nombre, "/CIRCULO.FPL");
}

TEST_F(Operaciones, MoverLaLineaDeUnaCotaFijaSuLongitud)
{
    csm_anyade_acotacion({0, 0}, {2, 0}, 0.5, 1, 1, NULL, 0, 2, 0, c);
    tipo_y_opcion(CSM_ACOTACION, 1);
    rcpOpc *r = csm_opcion_mover(1, 0.1);
    empieza(r);
    clic(r, 1, 0.5);       // the dimension line
    clic(r, 1, -1.0);
    termina(r);
    rcpopc_Libera(&r);
    const csm_acotacion_t *a = datos<csm_acotacion_t>(0);
    EXPECT_DOUBLE_EQ(a->desplazamiento, -1.0);
    ASSERT_NE(a->valor, nullptr);
    EXPECT_DOUBLE_EQ(*a->valor, 2.0);
}

TEST_F(Operaciones, UnArcoNoSeArrastraADegenerar)
{
    csm_anyade_arco({0, 0}, {4, 0}, {2, 2}, 1, c);
    tipo_y_opcion(CSM_ARCO, 1);
    rcpOpc *r = csm_opcion_mover(1, 0.1);
    empieza(r);
    clic(r, 2, 2);         // its third point
    clic(r, 2, 0);         // the three on one horizontal: refused
    EXPECT_TRUE(rcpmueve_HaySeleccion(r));
    clic(r, 2, -2);
    termina(r);
    rcpopc_Libera(&r);
    EXPECT_EQ(datos<csm_arco_t>(0)->p3.y, -2.0);
}

/* ---------------------------------------------------------------- the menu */

int s_preguntas = 0;
int16_t s_tipoMenu = CSM_LINEA;
BOOL defecto(void *, int16_t *tipo)
{
    if (s_preguntas++ > 0) return FALSO;   // the second time the dialog is cancelled
    *tipo = s_tipoMenu;
    return CIERTO;
}

TEST_F(Operaciones, ElMenuAbreElTipoYSuOperacionYVuelveAlDialogo)
{
    s_preguntas = 0;
    tipo_y_opcion(CSM_LINEA, 0);
    rcpOpc *m = csm_crea_menu(defecto, 0.1, NULL, NULL, NULL, NULL, NULL);
    empieza(m);
    EXPECT_EQ(s_preguntas, 1);
    clic(m, 0, 0);
    clic(m, 1, 1);
    EXPECT_EQ(csm_num_entidades(c), 1u);
    ev(m, 1, 1, 3);                       // the new line ends, the dialog comes back cancelled
    EXPECT_EQ(s_preguntas, 2);
    EXPECT_TRUE(rcpopc_Finalizado(m) || ev(m, 1, 1, 0) == 3);
    rcpopc_Libera(&m);
    EXPECT_EQ(datos<csm_linea_t>(0)->p2.x, 1.0);
}

}  // namespace
