// opcont_ed.cpp - the contour editing sub-operations (see opcont_ed.h).
#define MODULO_FUENTE "opcont_ed (ENTPIL2)"
#include "opcont_ed.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cotas.h"
#include "dlginfo.h"
#include "entestad.h"
#include "escalas.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "obra.h"
#include "obrapunt.h"
#include "opcomun.h"
#include "odib.h"
#include "recurgen.h"
#include "opcont.h"
#include "opcont2.h"
#include "sdpilar.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkref.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Edits the job's contours from the pointer events on the plan, one call per event, with the
// progress of each edit kept in static variables between calls. Key '1' picks or places, '2'
// finishes or steps back and '4' takes back a vertex during the entry of a contour; a result of 0
// asks for more events. Entry, insertion by side and point, and move go through wrappers that
// erase the rubber lines before the event and draw them after it. Clicks become base points of the
// job, and a new point that the contour refuses is released.
#define PIXELS_PUNTO 5.0
#define ANCHO_NOMBRE 30
#define MAX_NOMBRE 79

namespace {

// The cast makes the value equal to a char key also where char is signed; a plain 255 would then
// never match.
const char CANCELA = (char)255;

// New contour.
BOOL s_pedirNombre = CIERTO;
// The name proposed for the next contour, empty until a first name is accepted. It outlives the
// option, so numbering goes on from the last name used.
char s_nombreDefecto[MAX_NOMBRE + 1] = "";
// Insert by side and point: the side picked and where the vertex goes.
BOOL s_ladoElegido = FALSO;
// s_contorno serves both the insertion and the move. s_posicion is the index the new vertex will
// have, from 0 to numVertices, and counts only while s_ladoElegido is set.
uint16_t s_contorno = USHRT_MAX, s_posicion = 0;
// Move: the vertex picked.
BOOL s_verticeElegido = FALSO;
// Valid only while s_verticeElegido is set, together with s_contorno.
uint16_t s_vertice = USHRT_MAX;
// Rubber lines: from each anchor to the pointer of the last event, drawn in
// exclusive-or on the current channel (s_goma: drawn and to be erased).
std::vector<punto_t> s_anclas;
bool s_goma = false;
// The end point of the lines on screen; erasing needs this same point, not the pointer's present
// one.
punto_t s_hasta = {0.0, 0.0};

// Drawing the same lines twice in exclusive-or restores the plan, so this one routine both draws
// and erases. The anchors and the end point must be the same both times.
void traza_goma(punto_t hasta)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    vplan_modo_xor(s, CIERTO);
    for (const punto_t &a : s_anclas) vplan_linea(s, a.x, a.y, hasta.x, hasta.y);
    vplan_modo_xor(s, FALSO);
}

// Must run before s_anclas changes or the plan is redrawn: afterwards the second stroke would no
// longer match the first and would leave lines behind.
void borra_goma(void)
{
    if (s_goma) traza_goma(s_hasta);
    s_goma = false;
}

// Expects the old lines to be erased already. With the pointer outside the drawing nothing is
// drawn and s_goma stays false, so the next erase does nothing.
void pon_goma(void)
{
    if (s_anclas.empty() || ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return;
    s_hasta = ente_punto_pulsacion();
    traza_goma(s_hasta);
    s_goma = true;
}

// Keeps the coordinates, not the vertex index, so the lines can still be erased after the
// contour's vertices have changed.
void ancla_en_vertice(const obra_t *obra, uint16_t c, uint16_t v)
{
    punto_t p = {0.0, 0.0};
    obra_xy_vertice_contorno(obra, c, v, &p.x, &p.y);
    s_anclas.push_back(p);
}

// Any other key, or a button outside the drawing, is no pick: the handlers answer 0 and the
// wrappers just bring the rubber lines to the pointer.
bool es_evento_de_punto(char tecla)
{
    return (tecla == '1' || tecla == '2' || tecla == '4') && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO;
}

void redibuja(void)
{
    ls_dibuja_zona();
    ls_dibuja_mapa();
}

void pitido_ok(void) { sonido_pitido(SONIDO_DEFECTO); }
void pitido_aviso(void) { sonido_pitido(SONIDO_AVISO); }

// The base point a click lands on: one within 5 pixels, else a new one at
// the click (*nuevo).
uint16_t punto_de_clic(obra_t *obra, punto_t p, bool *nuevo)
{
    *nuevo = false;
    // Only a reference to a base point is taken, since the contours hold indices of base points.
    cota_ref_t r = cota_punto_nulo();
    if (cota_punto_cercano(p.x, p.y, esc_PixelsAMetros(PIXELS_PUNTO), ' ', USHRT_MAX, &obra->puntos->PunBase, &r) &&
        r.base)
        return r.ind;
    // Comparing the count before and after tells a point really added from an index that already
    // existed; only the former may be released later.
    const uint16_t antes = obra->puntos->PunBase.numero;
    const uint16_t i = sdpilar_punto_xy(obra, p.x, p.y);
    *nuevo = obra->puntos->PunBase.numero != antes;
    return i;
}

// A point made for an edit that did not take it goes again.
void suelta_si_libre(obra_t *obra, uint16_t punto, bool nuevo)
{
    // The index is checked before use, and a point that something in the job already uses stays.
    if (nuevo && punto < obra->puntos->PunBase.numero && !obra_punto_usado(obra, punto))
        obra_libera_punto(obra, punto, OBRA_NINGUNO);
}

// The limit 0 means no maximum distance: a click anywhere finds a side as long as the searches see
// a contour with one.
bool lado_cercano(const obra_t *obra, punto_t p, uint16_t *c, uint16_t *lado, double *xp, double *yp)
{
    double d = 0.0;
    const BOOL hallado = opcont2_lado_mas_proximo(obra, p.x, p.y, 0.0, c, lado, &d, xp, yp);
    return hallado != FALSO;
}

char *expande(const char *t) { return msg_expande(t); }

// The click's point after the snaps of the job's point set (the contour
// sides among them) when the status line has them on; the raw pointer
// point otherwise.
punto_t punto_capturado(char tecla, const obra_t *obra)
{
    return ocom_captura(tecla, ente_punto_pulsacion(), obra->puntos);
}

/* ---------------------------------------------------------------- new contour */

uint16_t ultimo(const obra_t *obra) { return (uint16_t)(obra->numContornos - 1); }

// The contour in entry deleted with its vertices.
void borra_en_entrada(obra_t *obra)
{
    if (obra->numContornos > 0) obra_borra_contorno(obra, ultimo(obra));
}

// Starts the entry by adding a contour without vertices, which stays the last of the job until the
// entry ends. Without acceptance nothing is created and the result is 1.
int pide_nombre(obra_t *obra)
{
    char buffer[MAX_NOMBRE + 1];
    // The proposal is padded with blanks to 30 characters; the trailing ones are cut again from
    // the accepted text.
    snprintf(buffer, sizeof buffer, "%-*s", ANCHO_NOMBRE, s_nombreDefecto);
    char *titulo = expande("#403#"), *texto = expande("#404#");
    const int16_t r = di_DlogEditTexto(titulo, texto, buffer, NULL);
    cad_libera(titulo);
    cad_libera(texto);
    if (r != 1) return 1;
    char *nombre = cad_duplica_sin_blancos_finales(buffer);
    // The accepted name becomes the default and is then advanced, while the contour takes the name
    // as it was typed.
    snprintf(s_nombreDefecto, sizeof s_nombreDefecto, "%s", nombre);
    ref_siguiente(s_nombreDefecto, MAX_NOMBRE);
    obra_inserta_contorno(obra, nombre);
    cad_libera(nombre);
    met_info2(opcont_texto(0), NULL);
    s_pedirNombre = FALSO;
    return 0;
}

// Gives 2 when the contour stays, 1 when it is dropped for having fewer than two vertices, and 0
// when the question about closing is cancelled. Two vertices are accepted without a question.
int termina_contorno(obra_t *obra)
{
    const uint16_t c = ultimo(obra);
    contorno_t *k = &obra->contorno[c];
    const uint16_t n = k->numVertices;
    if (n < 2) {
        obra_borra_contorno(obra, c);
        s_pedirNombre = CIERTO;
        redibuja();
        return 1;
    }
    if (n > 2) {
        // Ending on the first point closes the contour, and the repeated vertex goes. Points 5, 8,
        // 9, 5 become 5, 8, 9 closed; points 5, 8, 5 become 5, 8, which stays open because two
        // vertices enclose nothing.
        if (k->punto[n - 1] == k->punto[0]) {
            obra_borra_vertice_contorno(obra, c, (uint16_t)(n - 1));
            // Fetched again after the deletion, which may have changed the contour's storage.
            k = &obra->contorno[c];
            k->cerrado = k->numVertices > 2 ? CIERTO : FALSO;
        } else {
            char *titulo = expande("#407#");
            char *b0 = expande("#405#"), *b1 = expande("#406#");
            const char *botones[3] = {b0, b1, di_TextoCancelar(res_GetIdiomaDefecto())};
            const int16_t r = di_DlogBotones(titulo, 2, titulo, 3, botones, FALSO);
            cad_libera(titulo);
            cad_libera(b0);
            cad_libera(b1);
            if (r != 0 && r != 1) return 0;   // Escape: the entry goes on
            obra->contorno[c].cerrado = r == 1 ? CIERTO : FALSO;
        }
    }
    s_pedirNombre = CIERTO;
    redibuja();
    return 2;
}

// The fourth button: the last vertex taken back.
void deshace_vertice(obra_t *obra)
{
    // Name and first vertex are saved before the deletion because the contour itself may disappear
    // with the vertex. The entry must still have a last contour to add to, so it is then built
    // again.
    const uint16_t c = ultimo(obra);
    const contorno_t *k = &obra->contorno[c];
    const uint16_t n = k->numVertices;
    if (n == 0) return;
    std::string nombre = k->nombre != NULL ? k->nombre : "";
    double x0 = 0.0, y0 = 0.0;
    obra_xy_vertice_contorno(obra, c, 0, &x0, &y0);
    const uint16_t antes = obra->numContornos;
    obra_borra_vertice_contorno(obra, c, (uint16_t)(n - 1));
    s_anclas.clear();
    // With n vertices before, the last one left is n - 2, and the rubber line now starts there.
    if (obra->numContornos == antes && n > 1) ancla_en_vertice(obra, c, (uint16_t)(n - 2));
    if (obra->numContornos != antes) {   // it went with its last vertex: again, with the same name
        obra_inserta_contorno(obra, nombre.c_str());
        ASERTO_TEXTO(ultimo(obra) == c, "ncont == (short)obra->numContornos");
        // Of two vertices one should remain; if the contour went with the other, that one is put
        // back from its saved coordinates.
        if (n == 2) {
            obra_anyade_vertice_contorno(obra, ultimo(obra), sdpilar_punto_xy(obra, x0, y0));
            ancla_en_vertice(obra, ultimo(obra), 0);
        }
    }
    redibuja();
}

void anyade_vertice(char tecla, obra_t *obra)
{
    bool nuevo = false;
    const uint16_t p = punto_de_clic(obra, punto_capturado(tecla, obra), &nuevo);
    if (p == USHRT_MAX) return;
    const uint16_t c = ultimo(obra);
    // The rubber line moves on to the new vertex only if the contour took it; on a refusal the old
    // anchor stays and a point made for the click is released.
    if (obra_anyade_vertice_contorno(obra, c, p)) {
        redibuja();
        s_anclas.clear();
        ancla_en_vertice(obra, c, (uint16_t)(obra->contorno[c].numVertices - 1));
    } else {
        suelta_si_libre(obra, p, nuevo);
    }
}

/* ---------------------------------------------------------------- deletion of contours */

// The marks of the deletion are the contours' own selection marks, turned
// on the plan with their redraw.
void conmuta(obra_t *obra, uint16_t c) { odib_conmuta_contorno(vplan_salida_actual(), obra, c); }

void desmarca_todos(obra_t *obra)
{
    // The call toggles, so only marked contours may be passed; an unmarked one would become
    // marked.
    for (uint16_t c = 0; c < obra->numContornos; c++)
        if (obra->contorno[c].seleccionado == 1) conmuta(obra, c);
}

}  // namespace

// Two states: with s_pedirNombre set the event only asks for the name, and afterwards the buttons
// work on the last contour. Every way out with a contour in entry sets the flag again, so the next
// start asks for a name.
static int opcont_nuevo_evento(char tecla, obra_t *obra)
{
    if (s_pedirNombre) {
        if (tecla == CANCELA) return -1;
        return pide_nombre(obra);
    }
    if (tecla == CANCELA) {
        // Cancelling drops the contour with whatever vertices it already has.
        borra_en_entrada(obra);
        s_pedirNombre = CIERTO;
        redibuja();
        return -1;
    }
    if (!es_evento_de_punto(tecla)) return 0;
    if (tecla == '2') return termina_contorno(obra);
    if (tecla == '4') {
        deshace_vertice(obra);
        return 0;
    }
    anyade_vertice(tecla, obra);
    return 0;
}

// The first button marks or unmarks the contour of the nearest side, and the second deletes the
// marked ones after a question. The marks live in the contours, so nothing else has to be
// remembered between events.
int opcont_borra_contornos(char tecla, obra_t *obra)
{
    ASERTO_TEXTO(obra->numContornos > 0, "obra->numContornos > 0");
    if (tecla == CANCELA) {
        desmarca_todos(obra);
        return -1;
    }
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    if (tecla == '2') {
        int marcados = 0;
        for (uint16_t c = 0; c < obra->numContornos; c++) marcados += obra->contorno[c].seleccionado == 1 ? 1 : 0;
        // With nothing marked the second button simply leads back to the list.
        if (marcados == 0) return 1;
        char *titulo = expande("#410#"), *texto = expande("#411#");
        char *b0 = expande("#408#"), *b1 = expande("#409#");
        const char *botones[3] = {b0, b1, di_TextoContinuar(res_GetIdiomaDefecto())};
        const int16_t r = di_DlogBotones(titulo, 2, texto, 3, botones, FALSO, marcados);
        for (char *t : {titulo, texto, b0, b1}) cad_libera(t);
        // Button 0 deletes, button 1 removes the marks, and any other answer goes on with the
        // marks as they are.
        if (r == 1) {
            desmarca_todos(obra);
            return 2;
        }
        if (r != 0) return 0;
        // Backwards, because a deletion shifts the later contours down: with 1 and 2 marked,
        // deleting 1 first would move 2 to index 1 and the loop would miss it. The index is an int
        // so that it can fall below 0 and end the loop.
        for (int i = (int)obra->numContornos - 1; i >= 0; i--)
            if (obra->contorno[i].seleccionado == 1) obra_borra_contorno(obra, (uint16_t)i);
        redibuja();
        // Picking needs a visible contour, so the sub-operation goes on only while one is left.
        return opcont_hay_visibles(obra) ? 2 : 1;
    }
    uint16_t c, lado;
    double xp, yp;
    const bool encontrado = lado_cercano(obra, ente_punto_pulsacion(), &c, &lado, &xp, &yp);
    ASERTO_TEXTO(encontrado, "encontrado");
    if (!encontrado) {
        pitido_aviso();
        return 0;
    }
    pitido_ok();
    conmuta(obra, c);
    return 0;
}

// Needs a single click: the vertex goes on the nearest side at the point nearest to the click, and
// the contour keeps its shape.
int opcont_inserta_vertice_en_lado(char tecla, obra_t *obra)
{
    ASERTO_TEXTO(obra->numContornos > 0, "obra->numContornos > 0");
    if (tecla == CANCELA) return -1;
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    if (tecla == '2') return 1;
    uint16_t c, lado;
    double xp, yp;
    const bool encontrado = lado_cercano(obra, punto_capturado(tecla, obra), &c, &lado, &xp, &yp);
    ASERTO_TEXTO(encontrado, "encontrado");
    if (!encontrado) return 0;
    const uint16_t sig = opcont2_vertice_siguiente(obra, c, lado);
    ASERTO_TEXTO(sig != USHRT_MAX, "siguiente != USHRT_MAX");
    if (sig == USHRT_MAX) return 0;
    double x1, y1, x2, y2;
    obra_xy_vertice_contorno(obra, c, lado, &x1, &y1);
    obra_xy_vertice_contorno(obra, c, sig, &x2, &y2);
    // A nearest point that coincides with an end of the side would only double that vertex, so it
    // is refused with a warning beep.
    if ((xp == x1 && yp == y1) || (xp == x2 && yp == y2)) {
        pitido_aviso();
        return 0;
    }
    pitido_ok();
    const double l = std::hypot(x2 - x1, y2 - y1), l1 = std::hypot(xp - x1, yp - y1);
    const uint16_t p1 = obra->contorno[c].punto[lado], p2 = obra->contorno[c].punto[sig];
    BOOL *asoc = cota_crea_asoc(FALSO, obra->puntos->numAsoc);
    // The new point is aligned between the side's two points and measured from the nearer end.
    // With l = 10 and l1 = 3 it lies 3 from p1 towards p2; with l1 = 8 it lies 2 from p2 towards
    // p1. In the exact middle p2 is the origin.
    const uint16_t p = l - l1 > l1
                           ? cota_anyade_alin(cota_ref(p1, CIERTO), cota_ref(p2, CIERTO), l1, NULL, asoc,
                                              &obra->puntos->PunBase, obra->puntos->numAsoc)
                           : cota_anyade_alin(cota_ref(p2, CIERTO), cota_ref(p1, CIERTO), l - l1, NULL, asoc,
                                              &obra->puntos->PunBase, obra->puntos->numAsoc);
    if (p == USHRT_MAX) return 0;
    // For the closing side of 4 vertices, lado is 3 and the position 4: the vertex is appended,
    // which places it between the last and the first.
    if (!obra_inserta_vertice_contorno(obra, c, (uint16_t)(lado + 1), p)) suelta_si_libre(obra, p, true);
    redibuja();
    return 2;
}

// The first click picks the side, the second places the vertex, anywhere on the plan. The second
// button gives up the picked side, or returns to the list when there is none.
static int opcont_inserta_vertice_evento(char tecla, obra_t *obra)
{
    ASERTO_TEXTO(obra->numContornos > 0, "obra->numContornos > 0");
    if (tecla == CANCELA) {
        s_ladoElegido = FALSO;
        return -1;
    }
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    if (tecla == '2') {
        if (!s_ladoElegido) return 1;
        s_ladoElegido = FALSO;
        s_anclas.clear();
        return 0;
    }
    if (!s_ladoElegido) {
        uint16_t c, lado;
        double xp, yp;
        const bool encontrado = lado_cercano(obra, ente_punto_pulsacion(), &c, &lado, &xp, &yp);
        ASERTO_TEXTO(encontrado, "encontrado");
        if (!encontrado) return 0;
        pitido_ok();
        const contorno_t *k = &obra->contorno[c];
        s_contorno = c;
        s_posicion = (uint16_t)(lado + 1);
        s_anclas.clear();
        double x, y;
        // An open contour can also grow at its ends. With 4 vertices the last side is 2: a nearest
        // point on its far end gives position 4 instead of 3, and one on the first vertex of side
        // 0 gives position 0 instead of 1.
        if (!k->cerrado) {
            obra_xy_vertice_contorno(obra, c, (uint16_t)(lado + 1), &x, &y);
            if (lado + 2 == k->numVertices && xp == x && yp == y) s_posicion = k->numVertices;
            obra_xy_vertice_contorno(obra, c, 0, &x, &y);
            if (lado == 0 && xp == x && yp == y) s_posicion = 0;
        }
        // Position numVertices hangs one line from the last vertex and position 0 one from the
        // first; otherwise the lines run from both ends of the side.
        if (s_posicion == k->numVertices) ancla_en_vertice(obra, c, (uint16_t)(k->numVertices - 1));
        else if (s_posicion == 0) ancla_en_vertice(obra, c, 0);
        else {
            ancla_en_vertice(obra, c, lado);
            ancla_en_vertice(obra, c, opcont2_vertice_siguiente(obra, c, lado));
        }
        s_ladoElegido = CIERTO;
        return 0;
    }
    // The pick is given up before anything can fail, so a failed second click starts again with
    // choosing a side.
    s_ladoElegido = FALSO;
    s_anclas.clear();
    if (s_contorno >= obra->numContornos) return 0;
    bool nuevo = false;
    const uint16_t p = punto_de_clic(obra, punto_capturado(tecla, obra), &nuevo);
    if (p == USHRT_MAX) return 0;
    pitido_ok();
    // The closed flag is compared too, because the insertion may change it even when it refuses
    // the vertex, and the plan must then be redrawn.
    const BOOL cerrado = obra->contorno[s_contorno].cerrado;
    const BOOL insertado = obra_inserta_vertice_contorno(obra, s_contorno, s_posicion, p);
    if (!insertado) suelta_si_libre(obra, p, nuevo);
    if (insertado || obra->contorno[s_contorno].cerrado != cerrado) redibuja();
    return 2;
}

// The first click picks the nearest vertex and the second gives its new place. As in the
// insertion, the second button first drops the pick and only then leaves.
static int opcont_mueve_vertice_evento(char tecla, obra_t *obra)
{
    ASERTO_TEXTO(obra->numContornos > 0, "obra->numContornos > 0");
    if (tecla == CANCELA) {
        s_verticeElegido = FALSO;
        return -1;
    }
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    if (tecla == '2') {
        if (!s_verticeElegido) return 1;
        s_verticeElegido = FALSO;
        s_anclas.clear();
        return 0;
    }
    const punto_t q = ente_punto_pulsacion();
    if (!s_verticeElegido) {
        uint16_t c, v;
        double d;
        const bool encontrado = opcont_vertice_mas_proximo(obra, q.x, q.y, &c, &v, &d) != FALSO;
        ASERTO_TEXTO(encontrado, "encontrado");
        if (!encontrado) return 0;
        // A vertex without neighbours has no side to drag along and is not picked.
        const bool vecino = opcont_vertice_anterior(obra, c, v) != USHRT_MAX ||
                            opcont2_vertice_siguiente(obra, c, v) != USHRT_MAX;
        ASERTO_TEXTO(vecino, "pVertice1 != NULL");
        if (!vecino) return 0;
        pitido_ok();
        s_contorno = c;
        s_vertice = v;
        s_verticeElegido = CIERTO;
        s_anclas.clear();
        // The lines start at the neighbours, not at the vertex, and so preview the sides as they
        // will be after the move.
        for (uint16_t w : {opcont_vertice_anterior(obra, c, v), opcont2_vertice_siguiente(obra, c, v)})
            if (w != USHRT_MAX) ancla_en_vertice(obra, c, w);
        return 0;
    }
    s_verticeElegido = FALSO;
    s_anclas.clear();
    // The pick dates from an earlier event, so both indices are checked against the job as it is
    // now.
    if (s_contorno >= obra->numContornos || s_vertice >= obra->contorno[s_contorno].numVertices) return 0;
    bool nuevo = false;
    const uint16_t p = punto_de_clic(obra, punto_capturado(tecla, obra), &nuevo);
    if (p == USHRT_MAX) return 0;
    pitido_ok();
    const uint16_t ant = opcont_vertice_anterior(obra, s_contorno, s_vertice);
    const uint16_t sig = opcont2_vertice_siguiente(obra, s_contorno, s_vertice);
    const contorno_t *k = &obra->contorno[s_contorno];
    // Dropped on a neighbour's point, the vertex would make a side of no length, so it is removed
    // instead: with points 4, 7, 9, moving the middle one onto 4 leaves 4, 9.
    if ((ant != USHRT_MAX && k->punto[ant] == p) || (sig != USHRT_MAX && k->punto[sig] == p)) {
        obra_borra_vertice_contorno(obra, s_contorno, s_vertice);
    } else if (obra_inserta_vertice_contorno(obra, s_contorno, s_vertice, p)) {
        // The new vertex goes in before the old one, which shifts up by one and is then deleted:
        // 4, 7, 9 with new point 12 becomes 4, 12, 7, 9 and then 4, 12, 9. In this order a refused
        // insertion leaves the contour as it was.
        obra_borra_vertice_contorno(obra, s_contorno, (uint16_t)(s_vertice + 1));
    } else {
        suelta_si_libre(obra, p, nuevo);
        return 0;
    }
    redibuja();
    return opcont_hay_visibles(obra) ? 2 : 1;
}

// One click deletes the nearest vertex without a question.
int opcont_borra_vertice(char tecla, obra_t *obra)
{
    ASERTO_TEXTO(obra->numContornos > 0, "obra->numContornos > 0");
    if (tecla == CANCELA) return -1;
    if (!es_evento_de_punto(tecla) || tecla == '4') return 0;
    if (tecla == '2') return 1;
    const punto_t q = ente_punto_pulsacion();
    uint16_t c, v;
    double d;
    const bool encontrado = opcont_vertice_mas_proximo(obra, q.x, q.y, &c, &v, &d) != FALSO;
    ASERTO_TEXTO(encontrado, "encontrado");
    if (!encontrado) return 0;
    pitido_ok();
    obra_borra_vertice_contorno(obra, c, v);
    redibuja();
    // The contour may have gone with its vertex, so the visible ones are looked for again.
    return opcont_hay_visibles(obra) ? 2 : 1;
}

// The sub-operations with rubber lines: the line of the last event erased
// first, drawn again to the pointer while the sub-operation goes on.
int opcont_nuevo(char tecla, obra_t *obra)
{
    // Before the handler, which may change the anchors or redraw the plan.
    borra_goma();
    const int r = opcont_nuevo_evento(tecla, obra);
    if (r == 0) pon_goma();
    else s_anclas.clear();
    return r;
}

int opcont_inserta_vertice(char tecla, obra_t *obra)
{
    // The handler leaves the anchors in place on cancel; they are cleared below on any result
    // other than 0.
    borra_goma();
    const int r = opcont_inserta_vertice_evento(tecla, obra);
    if (r == 0) pon_goma();
    else s_anclas.clear();
    return r;
}

int opcont_mueve_vertice(char tecla, obra_t *obra)
{
    borra_goma();
    const int r = opcont_mueve_vertice_evento(tecla, obra);
    // A result of 2 also clears the anchors, so the next vertex starts without lines.
    if (r == 0) pon_goma();
    else s_anclas.clear();
    return r;
}

// An index beyond the last contour counts as unmarked.
BOOL opcont_marcado(const obra_t *obra, uint16_t contorno)
{
    return contorno < obra->numContornos && obra->contorno[contorno].seleccionado == 1 ? CIERTO : FALSO;
}

// The static buffer itself, whose text changes with the next accepted name or a reset.
const char *opcont_nombre_defecto(void) { return s_nombreDefecto; }

// Forgets the rubber lines without erasing them from the plan. s_posicion and s_hasta need no
// reset, being set anew before each use.
void opcont_ed_reinicia(void)
{
    s_pedirNombre = CIERTO;
    s_nombreDefecto[0] = '\0';
    s_ladoElegido = FALSO;
    s_verticeElegido = FALSO;
    s_contorno = USHRT_MAX;
    s_vertice = USHRT_MAX;
    s_anclas.clear();
    s_goma = false;
}
