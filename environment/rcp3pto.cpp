// rcp3pto.cpp - the three-point receiver.
#define MODULO_FUENTE "rcp3pto (ENTORNO)"
#include "rcp3pto.h"

#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"

// Collects points in threes for a command, on top of the general receiver of rcpopc. The points
// held are the whole state: none, the first, or the first and the second. The first button offers
// a point to the command and moves one state on if it is accepted, the third emptying the state
// again; the second button moves one state back, or asks to end when nothing is held. Drawing
// picks its callback from the same state. The structure travels as datosOpcion inside a dgen_t box
// labelled with the type name below, which is given both to wrap and to unwrap it.
#define TIPO_3PUNTOS "struct Receptor3Puntos_t *"

// The second point is held only while the first is, which lets the state be read from the two
// pointers alone. The third point is never stored. Every callback but OnEntraTercerPunto may be
// NULL, and an absent one that would have answered counts as agreeing.
typedef struct Receptor3Puntos_t {
    void *datos;             // first field: OnLibera gets its address
    punto_t *primerPunto;    // owned; NULL: none
    punto_t *segundoPunto;   // owned; NULL: none
    rcpk_comenzar_t OnComenzar;
    rcpk_terminar_t OnTerminar;
    rcpk_captura_t OnCapturar;
    rcpk_punto_t OnEntraPrimerPunto;
    rcpk_punto_t OnEntraSegundoPunto;
    rcpk_punto_t OnEntraTercerPunto;
    rcp3pto_cursor_t OnDibujaCursor;
    rcp3pto_un_punto_t OnDibujaUnPunto;
    rcp3pto_dos_puntos_t OnDibujaDosPuntos;
    rcpk_boton2_t OnBoton2SinPunto;
    rcpk_boton2_t OnBoton2PrimerPunto;
    rcpk_boton2_t OnBoton2SegundoPunto;
    rcpk_magnitud_t OnMagnitud;
    rcpk_libera_t OnLibera;
} Receptor3Puntos_t;

// Each handler gets the box, not the structure, and must come through here.
static Receptor3Puntos_t *tres(void *datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL, "(datosOpcion) != NULL");
    return (Receptor3Puntos_t *)dgen_datos((const dgen_t *)datosOpcion, TIPO_3PUNTOS);
}

// Takes the pointer's address to set it to NULL, since NULL is how the rest of the code sees that
// no point is held. Calling it with nothing held does no harm.
static void suelta(punto_t **p)
{
    if (*p != NULL)
        p_libera(*p);
    *p = NULL;
}

// Movement is started before the command's own callback runs; terminar stops it once the end is
// accepted.
static void comenzar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    Receptor3Puntos_t *rcp3Puntos = tres(datosOpcion);
    ASERTO_TEXTO(rcp3Puntos->primerPunto == NULL, "rcp3Puntos->primerPunto == NULL");
    ASERTO_TEXTO(rcp3Puntos->segundoPunto == NULL, "rcp3Puntos->segundoPunto == NULL");
    rcpopc_ComienzaMover(rcp);
    if (rcp3Puntos->OnComenzar != NULL)
        rcp3Puntos->OnComenzar(rcp, salida, datos, rcp3Puntos->datos);
}

static int16_t terminar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    Receptor3Puntos_t *rcp3Puntos = tres(datosOpcion);
    const int16_t r =
        rcp3Puntos->OnTerminar != NULL ? rcp3Puntos->OnTerminar(rcp, salida, datos, rcp3Puntos->datos) : 1;
    // A refusal leaves movement on and both points held, so the option can go on where it was.
    if (r == 0)
        return 0;
    rcpopc_TerminaMover(rcp);
    suelta(&rcp3Puntos->segundoPunto);
    suelta(&rcp3Puntos->primerPunto);
    return r;
}

// The callback follows the points held at the time of the call, not those of the last drawing. An
// image drawn with one point must be erased before the second is stored, or the erasing call would
// go to OnDibujaDosPuntos.
static void dibuja(void *datos, void *datosOpcion, vplan_salida_t *salida, const punto_t *p, int16_t dibujar)
{
    Receptor3Puntos_t *r = tres(datosOpcion);
    if (r->primerPunto == NULL) {
        if (r->OnDibujaCursor != NULL)
            r->OnDibujaCursor(datos, r->datos, salida, p, dibujar);
    } else if (r->segundoPunto == NULL) {
        if (r->OnDibujaUnPunto != NULL)
            r->OnDibujaUnPunto(datos, r->datos, salida, r->primerPunto, p, dibujar);
    } else if (r->OnDibujaDosPuntos != NULL) {
        r->OnDibujaDosPuntos(datos, r->datos, salida, r->primerPunto, r->segundoPunto, p, dibujar);
    }
}
static void borra_imagen(void *d, void *o, vplan_salida_t *s, const punto_t *p) { dibuja(d, o, s, p, 0); }
static void dibuja_imagen(void *d, void *o, vplan_salida_t *s, const punto_t *p) { dibuja(d, o, s, p, 1); }

// Answers 0 for a refused point. The command sees a temporary copy: it must not keep the pointer,
// and changes made to it do not reach the point that boton1 stores.
static int16_t ofrece(rcpk_punto_t f, rcpOpc *rcp, vplan_salida_t *salida, void *datos, Receptor3Puntos_t *r,
                      const punto_t *q)
{
    if (f == NULL)
        return 1;
    punto_t *copia = p_copia(q);
    const int16_t a = f(rcp, salida, datos, r->datos, copia);
    p_libera(copia);
    return a;
}

// With clicks A, B, C and D all accepted, A and B are stored, C completes the triple and D is a
// new first point. A refused click leaves the state alone. A point is stored after its callback
// returns, so while OnEntraSegundoPunto runs rcp3pto_HaySegundoPunto still answers FALSO; during
// OnEntraTercerPunto both earlier points can be read.
static void boton1(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *q)
{
    Receptor3Puntos_t *r = tres(datosOpcion);
    if (q == NULL)
        return;
    if (r->primerPunto == NULL) {
        if (ofrece(r->OnEntraPrimerPunto, rcp, salida, datos, r, q) != 0)
            r->primerPunto = p_copia(q);
    } else if (r->segundoPunto == NULL) {
        if (ofrece(r->OnEntraSegundoPunto, rcp, salida, datos, r, q) != 0)
            r->segundoPunto = p_copia(q);
    } else if (ofrece(r->OnEntraTercerPunto, rcp, salida, datos, r, q) != 0) {
        suelta(&r->segundoPunto);   // the next click starts a new triple
        suelta(&r->primerPunto);
    }
}

// Callers step back only on exactly 1, whereas boton1 takes any answer but 0 as acceptance.
static int16_t pregunta(rcpk_boton2_t f, rcpOpc *rcp, vplan_salida_t *salida, void *datos, Receptor3Puntos_t *r)
{
    return f != NULL ? f(rcp, salida, datos, r->datos) : 1;
}

// Undoes one step a press. With two points held, the first press drops the second point, the next
// drops the first, and a third asks for the end.
static void boton2(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *)
{
    Receptor3Puntos_t *r = tres(datosOpcion);
    if (r->segundoPunto != NULL) {
        if (pregunta(r->OnBoton2SegundoPunto, rcp, salida, datos, r) == 1)
            suelta(&r->segundoPunto);
    } else if (r->primerPunto != NULL) {
        if (pregunta(r->OnBoton2PrimerPunto, rcp, salida, datos, r) == 1)
            suelta(&r->primerPunto);
    } else if (pregunta(r->OnBoton2SinPunto, rcp, salida, datos, r) == 1) {
        if (!rcpopc_Finalizado(rcp))   // an end already under way needs no second request
            rcpopc_Finalizar(rcp);
    }
}

// Passes the value on without touching the points, so a command that wants the magnitude to
// complete something must do so itself.
static void magnitud(rcpOpc *rcp, void *datos, void *datosOpcion, double m)
{
    Receptor3Puntos_t *rcp3Puntos = tres(datosOpcion);
    ASERTO_TEXTO(rcp3Puntos->OnMagnitud != NULL, "(rcp3Puntos->OnMagnitud) != NULL");
    if (rcp3Puntos->OnMagnitud != NULL)
        rcp3Puntos->OnMagnitud(rcp, datos, rcp3Puntos->datos, m);
}

// Installed only when the command gave OnCapturar, so the NULL branch is a fallback behind the
// assertion.
static punto_t *captura(void *datos, void *datosOpcion, const punto_t *p, int16_t entrando)
{
    Receptor3Puntos_t *rcp3Puntos = tres(datosOpcion);
    ASERTO_TEXTO(rcp3Puntos->OnCapturar != NULL, "(rcp3Puntos->OnCapturar) != NULL");
    return rcp3Puntos->OnCapturar != NULL ? rcp3Puntos->OnCapturar(datos, rcp3Puntos->datos, p, entrando) : NULL;
}

static void libera(void **datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL && *datosOpcion != NULL, "(datosOpcion) != NULL");
    if (datosOpcion == NULL || *datosOpcion == NULL)
        return;
    // A local copy of the box, because dgen_libera takes an address; the caller's pointer is
    // cleared separately at the end. The structure is taken out and freed before its box goes.
    dgen_t *g = (dgen_t *)*datosOpcion;
    Receptor3Puntos_t *rcp3Puntos = tres(g);
    if (rcp3Puntos->datos != NULL) {
        ASERTO_TEXTO(rcp3Puntos->OnLibera != NULL, "(rcp3Puntos->OnLibera) != NULL");
        if (rcp3Puntos->OnLibera != NULL)
            rcp3Puntos->OnLibera(&rcp3Puntos->datos);
    }
    suelta(&rcp3Puntos->segundoPunto);   // held when the command was ended from outside
    suelta(&rcp3Puntos->primerPunto);
    mem_free(rcp3Puntos);
    dgen_libera(&g);
    *datosOpcion = NULL;
}

// Data and OnLibera go together: both given or both NULL. Without OnEntraTercerPunto no receiver
// is made and NULL comes back.
rcpOpc *rcp3pto_Crear(int16_t identificador, void *datos, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                      rcpk_captura_t OnCapturar, rcpk_punto_t OnEntraPrimerPunto, rcpk_punto_t OnEntraSegundoPunto,
                      rcpk_punto_t OnEntraTercerPunto, rcp3pto_cursor_t OnDibujaCursor,
                      rcp3pto_un_punto_t OnDibujaUnPunto, rcp3pto_dos_puntos_t OnDibujaDosPuntos,
                      rcpk_boton2_t OnBoton2SinPunto, rcpk_boton2_t OnBoton2PrimerPunto,
                      rcpk_boton2_t OnBoton2SegundoPunto, rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera)
{
    ASERTO_PUNTERO(OnEntraTercerPunto);
    if (datos != NULL)
        ASERTO_PUNTERO(OnLibera);
    else
        ASERTO(OnLibera == NULL);
    if (OnEntraTercerPunto == NULL)
        return NULL;
    // Zeroed memory gives the state with no points, which comenzar asserts.
    Receptor3Puntos_t *r = (Receptor3Puntos_t *)mem_calloc(1, sizeof(Receptor3Puntos_t));
    r->datos = datos;
    r->OnComenzar = OnComenzar;
    r->OnTerminar = OnTerminar;
    r->OnCapturar = OnCapturar;
    r->OnEntraPrimerPunto = OnEntraPrimerPunto;
    r->OnEntraSegundoPunto = OnEntraSegundoPunto;
    r->OnEntraTercerPunto = OnEntraTercerPunto;
    r->OnDibujaCursor = OnDibujaCursor;
    r->OnDibujaUnPunto = OnDibujaUnPunto;
    r->OnDibujaDosPuntos = OnDibujaDosPuntos;
    r->OnBoton2SinPunto = OnBoton2SinPunto;
    r->OnBoton2PrimerPunto = OnBoton2PrimerPunto;
    r->OnBoton2SegundoPunto = OnBoton2SegundoPunto;
    r->OnMagnitud = OnMagnitud;
    r->OnLibera = OnLibera;
    // The order of the handlers matters: boton2 comes before boton1 and erasing before drawing.
    // Each pair shares one signature, so the compiler would accept them swapped. Magnitude and
    // capture are passed as NULL when the command has no callback for them.
    return rcpopc_Crear(identificador, dgen_crea(r, TIPO_3PUNTOS), comenzar, terminar, NULL, borra_imagen, NULL,
                        dibuja_imagen, boton2, boton1, OnMagnitud != NULL ? magnitud : NULL,
                        OnCapturar != NULL ? captura : NULL, libera);
}

// The point stays the receiver's: do not free it, and copy it to use it beyond the accepted third
// point, the second button or the end.
const punto_t *rcp3pto_PrimerPunto(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    Receptor3Puntos_t *rcp3Puntos = tres(rcp->datosOpcion);
    ASERTO_TEXTO(rcp3Puntos->primerPunto != NULL, "(rcp3Puntos->primerPunto) != NULL");
    return rcp3Puntos->primerPunto;
}

const punto_t *rcp3pto_SegundoPunto(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    Receptor3Puntos_t *rcp3Puntos = tres(rcp->datosOpcion);
    ASERTO_TEXTO(rcp3Puntos->segundoPunto != NULL, "(rcp3Puntos->segundoPunto) != NULL");
    return rcp3Puntos->segundoPunto;
}

// CIERTO means that both points are held, so the next accepted click completes the triple.
BOOL rcp3pto_HaySegundoPunto(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    return rcp != NULL && tres(rcp->datosOpcion)->segundoPunto != NULL;
}
