// planpil.cpp - column labels in drawings and on the screen.
#include "planpil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bigpilar.h"
#include "convers.h"
#include "fichplan.h"
#include "geoobra.h"
#include "glpilar.h"
#include "lpsecc.h"
#include "obragrup.h"
#include "pantuni.h"
#include "planta.h"
#include "raypil.h"
#include "refpilbr.h"
#include "vdefobra.h"
#include "micono.h"
#include "opgendib.h"
#include "planfpx.h"
#include "planunip.h"
#include "plotvars.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vikpixel.h"
#include "vplan_primitivas.h"

// Draws column labels, the outlines of columns and shear walls, and the hatching that shows how
// they pass from one floor to the next. pu_dibuja_pilares_replanteo drives it: it chooses the
// floors, draws labels and outlines, and hatches last. Labels go from the column list through
// pu_etiqueta_pilar to the box drawing, while outlines are gathered in the shared lists puLineas2
// and puCirculos and sent out column by column. Columns of other floors are built by briefly
// changing the selected floor, and whoever asks for such a list frees it. Contours are heap arrays
// that the hatching takes over and releases.
#define MODULO_FUENTE "planpil (DIBUJO)"

// Width of t at height alto with characters 0.8 times as wide as high, the same proportion the
// labels are drawn with; NULL measures as an empty text.
static double largo(const char *t, double alto)
{
    double l = 0;
    vfont_longitud_texto(t != NULL ? t : "", alto, 0.8 * alto, 0, &l);
    return l;
}

static void linea_mundo(punto_t *a, punto_t *b) { vikp_linea(a, b); }

// Works in three steps: measures all the rows, finds the top of the box from the anchor and the
// justification, then draws downwards row by row. (c, s) are the cosine and sine of the text
// direction. The size returned in ancho and alto is not divided by the scale, and neither is
// written when the function leaves early for a missing point or missing pens.
void pu_dibuja_caja_etiqueta(vplan_salida_t *salida, const punto_t *punto, int16_t justificacion, double c, double s,
                             const char *nombre, int16_t n, char *const *secciones, const int16_t *cuentas,
                             BOOL solo_marco, BOOL en_plano, double *ancho, double *alto, const BYTE *plumas,
                             int32_t divEscala)
{
    ASERTO_PUNTERO(punto);
    if (punto == NULL) return;
    if (en_plano) ASERTO_TEXTO(plumas != NULL, "pluma");
    else ASERTO_TEXTO(divEscala == 1, "divEscala_plano == 1");
    if (en_plano && plumas == NULL) return;
    // Justification 0 is taken as 5.
    if (justificacion == 0) justificacion = 5;
    const double h = m_altRefPilares, d = divEscala > 0 ? (double)divEscala : 1.0;
    const BOOL con_nombre = nombre != NULL && nombre[0] != '\0';
    // Without sections the label shrinks to its name row.
    if (n < 0 || secciones == NULL) n = 0;
    char texto_cuenta[16];
    double Ws = 0, Wc = 0;
    for (int16_t i = 0; i < n; i++) {
        Ws = std::max(Ws, largo(secciones[i], h / 2));
        // A count is shown only beside a section spanning several floors, and only if there is
        // more than one section: counts 1 and 3 give a single "(3)" on the second row. The drawing
        // loop below repeats this test and must stay in step with it, or the measured width would
        // not fit.
        if (cuentas != NULL && n > 1 && cuentas[i] > 1) {
            snprintf(texto_cuenta, sizeof texto_cuenta, "(%d)", (int)cuentas[i]);
            Wc = std::max(Wc, largo(texto_cuenta, h / 2));
        }
    }
    // The name row is h high and each section row half that: with h = 20, a name and three
    // sections give 20 + 30 = 50.
    const double H = (con_nombre ? h : 0) + n * h / 2;
    // Sections and counts form two columns side by side, each as wide as its widest text; a longer
    // name widens the box.
    const double W = std::max(Ws + Wc, con_nombre ? largo(nombre, h) : 0.0);
    if (ancho != NULL) *ancho = W;
    if (alto != NULL) *alto = H;
    punto_t arriba;
    // arriba becomes the middle of the top edge, from which both the frame and the rows are laid
    // out.
    p_cambia_posicion(punto, justificacion, W, H, c, s, 8, &arriba);
    // The frame alone is a screen mode; on a sheet solo_marco has no effect. With c = 1, s = 0, W
    // = 40, H = 50 and arriba at (100, 200), the corners are (80, 200), (120, 200), (120, 150) and
    // (80, 150).
    if (!en_plano && solo_marco) {
        // the frame: the top edge's ends, then down by H across the direction
        punto_t q[4] = {{arriba.x - W / 2 * c, arriba.y - W / 2 * s},
                        {arriba.x + W / 2 * c, arriba.y + W / 2 * s},
                        {arriba.x + W / 2 * c + H * s, arriba.y + W / 2 * s - H * c},
                        {arriba.x - W / 2 * c + H * s, arriba.y - W / 2 * s - H * c}};
        for (int i = 0; i < 4; i++) d_DibujaEnPantalla(linea_mundo, &q[i], &q[(i + 1) % 4]);
        return;
    }
    double x = arriba.x, y = arriba.y;
    // Moves the pen position by t at right angles to the text, towards the following row; at angle
    // 0 that is straight down.
    auto baja = [&](double t) { x += t * s, y -= t * c; };
    if (con_nombre) {
        if (en_plano) fpx_activa_elemento(salida, 4, 4, plumas);
        // Texts are placed by their centre, so each row goes down half its height, draws, and goes
        // down the other half.
        baja(h / 2);
        vplan_texto(salida, nombre, x / d, y / d, 14, h / d, 0.8 * h / d, c, s, 0);
        baja(h / 2);
    }
    for (int16_t i = 0; i < n; i++) {
        if (en_plano) fpx_activa_elemento(salida, 5, 5, plumas);
        baja(h / 4);
        // Sections shift back by half the count width and counts forward by half the section
        // width, so the two columns together stay centred. With Ws = 60 and Wc = 20 the section is
        // centred at -10 and covers -40 to 20, the count at +30 and covers 20 to 40.
        const double xs = x - Wc / 2 * c, ys = y - Wc / 2 * s;
        vplan_texto(salida, secciones[i] != NULL ? secciones[i] : "", xs / d, ys / d, 14, h / 2 / d, 0.4 * h / d, c, s,
                    0);
        if (cuentas != NULL && n > 1 && cuentas[i] > 1) {
            snprintf(texto_cuenta, sizeof texto_cuenta, "(%d)", (int)cuentas[i]);
            const double xc = x + Ws / 2 * c, yc = y + Ws / 2 * s;
            vplan_texto(salida, texto_cuenta, xc / d, yc / d, 14, h / 2 / d, 0.4 * h / d, c, s, 0);
        }
        baja(h / 4);
    }
}

// The sections of the column's line over primera..ultima, kept within the
// floors the line has pieces for (above its base, up to its top): n texts
// (new strings) with the floors each spans, in new arrays.
static int16_t secciones_pilar(const bigpilar_t *bp, int16_t primera, int16_t ultima, char ***secciones,
                               int16_t **cuentas)
{
    *secciones = NULL, *cuentas = NULL;
    const uint16_t gl = bp_glpilar(bp);
    const pilar_t *p = gl >= 1 && gl <= vdefObra.numPilares ? gl_pilar(gl) : NULL;
    // A 0 at either end of the range means that no sections are wanted.
    if (p == NULL || primera == 0 || ultima == 0) return 0;
    // The column has pieces on floors primeraPlanta + 1 to primeraPlanta + numPlantas. With
    // primeraPlanta 2 and numPlantas 3 these are 3 to 5, so a request for 1 to 4 becomes 3 to 4.
    primera = (int16_t)std::max<int>(primera, p->primeraPlanta + 1);
    ultima = (int16_t)std::min<int>(ultima, p->primeraPlanta + p->numPlantas);
    if (primera > ultima) return 0;
    // Room for one count per floor of the range, enough when every floor has a section of its own.
    int16_t *repeticiones = static_cast<int16_t *>(mem_calloc((size_t)(ultima - primera + 1), sizeof(int16_t)));
    lista_t *textos = lps_textos_secciones(gl, primera, ultima, repeticiones);
    const int16_t n = (int16_t)l_longitud(textos);
    if (n == 0) {
        l_liberar(textos);
        mem_free(repeticiones);
        return 0;
    }
    *secciones = static_cast<char **>(mem_calloc((size_t)n, sizeof(char *)));
    int16_t i = 0;
    for (nodo_lista_t *m = l_primero(textos); m != NULL; m = l_siguiente(m, textos))
        (*secciones)[i++] = static_cast<char *>(l_dato(m));
    // Drops the list but not its strings, which now belong to the array and are freed by
    // pu_etiqueta_pilar.
    l_destruir(textos);
    *cuentas = repeticiones;
    return n;
}

void pu_etiqueta_pilar(vplan_salida_t *salida, bigpilar_t *bp, const punto_t *punto, int16_t justificacion,
                       int16_t primera, int16_t ultima, BOOL en_plano, BOOL sin_nombre, BOOL solo_marco, double *ancho,
                       double *alto, const BYTE *plumas, int32_t divEscala)
{
    if (bp == NULL) return;
    // A column that starts here has no piece on the first floor of the range and one that ends
    // here none on the last. A one-floor range is left alone so that it cannot become empty: 3 to
    // 4 becomes 4 to 4 for NACE.
    if (ultima > primera) {
        if (bp_dib(bp) == NACE) primera++;
        else if (bp_dib(bp) == MUERE) ultima--;
    }
    char **secciones = NULL;
    int16_t *cuentas = NULL;
    const int16_t n = secciones_pilar(bp, primera, ultima, &secciones, &cuentas);
    // Called even when no sections were found, so the name is still drawn. The direction (1, 0)
    // keeps these labels horizontal.
    pu_dibuja_caja_etiqueta(salida, punto, justificacion, 1.0, 0.0, sin_nombre ? NULL : bp_nombre(bp), n, secciones,
                            cuentas, solo_marco, en_plano, ancho, alto, plumas, divEscala);
    // The strings go before the array that holds them.
    for (int16_t i = 0; secciones != NULL && i < n; i++)
        if (secciones[i] != NULL) cad_libera(secciones[i]);
    if (secciones != NULL) mem_free(secciones);
    if (cuentas != NULL) mem_free(cuentas);
}

void pu_dibuja_nombres_pilares(vplan_salida_t *salida, lista_t *pilares, const BYTE *plumas, int16_t primera,
                               int16_t ultima, BOOL sin_nombre, int32_t divEscala)
{
    // A pen of 0 in plumas switches its element off; here it drops all the labels.
    if (pilares == NULL || plumas == NULL || plumas[4] == 0) return;
    const double h = m_altRefPilares;
    const int16_t capa = plv_capa(4);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        punto_t despl = {0, 0};
        const int8_t pos = bp_rotulo(bp, &despl);
        if (pos < 0) continue;   // a hidden label
        punto_t P = {0, 0};
        bp_punto_posicion(bp, pos, &P);
        P.x += despl.x, P.y += despl.y;
        // Shear walls, and any column when no floor range is given, get just their name; the
        // others get name and sections through pu_etiqueta_pilar, with the label position serving
        // as justification.
        if (bp_es_de_pantalla(bp) || primera == 0 || ultima == 0) {
            const char *nombre = bp_nombre(bp);
            if (nombre == NULL) continue;
            // fpx_dibuja_texto centres a text in a box of one height per character that starts at
            // its point, so starting half a box back puts the name's centre on P. For "P12" with h
            // = 20, w is 60: the point lies 30 left and the centre comes back to P.x.
            const double w = (double)strlen(nombre) * h;
            ptx_t *t = ptx_crea(p_crea(P.x - w / 2, P.y - h / 2), 0, 0, 0.0, nombre);
            t->altura = h;
            fpx_dibuja_texto(salida, t, plumas[4], capa, (uint16_t)divEscala);
            ptx_libera(t);
        } else {
            pu_etiqueta_pilar(salida, bp, &P, pos, primera, ultima, CIERTO, sin_nombre, FALSO, NULL, NULL, plumas,
                              divEscala);
        }
    }
}

/* ---------------------------------------------------------------- columns of adjoining floors */

void pu_contorno_pilar(bigpilar_t *bp, contPant_t *lcont)
{
    ASERTO_PUNTERO(lcont);
    if (lcont == NULL) return;
    // Cleared before the first test that can leave, so the caller may check numero or release the
    // contour after any outcome.
    lcont->numero = 0, lcont->contorno = NULL;
    if (bp == NULL || bp_es_de_pantalla(bp)) {
        ASERTO(bp != NULL && !bp_es_de_pantalla(bp));
        return;
    }
    // Round columns have no polygon to follow; they become a regular one of PU_LADOS_CIRCULO
    // sides.
    const poligono_t *pg = bp_es_circ(bp) ? NULL : bp_poligono(bp);
    const int32_t n = pg != NULL ? pg_caras(pg) : bp_es_circ(bp) ? PU_LADOS_CIRCULO : 0;
    if (n <= 0) return;
    vertice_pant_cont_t *v = static_cast<vertice_pant_cont_t *>(mem_malloc(sizeof(vertice_pant_cont_t) * (size_t)n));
    const punto_t *c = bp_centro(bp);
    const double r = bp_es_circ(bp) ? bp_radio(bp) : 0.;
    for (int32_t i = 0; i < n; i++) {
        double x, y;
        if (pg != NULL) {
            // pg_vertice counts from 1, the array from 0.
            const punto_t *q = pg_vertice(i + 1, pg);
            x = q->x, y = q->y;
        } else {
            // Vertices are spread evenly from angle 0; the first is not repeated at the end, so
            // whoever reads the contour joins the last one to it.
            const double a = 2 * M_PI * i / n;
            x = c->x + r * std::cos(a), y = c->y + r * std::sin(a);
        }
        v[i] = vertice_pant_cont_t{prec_redondea_1e5(x), prec_redondea_1e5(y), USHRT_MAX, USHRT_MAX, INTPANT_BORDE};
    }
    lcont->contorno = static_cast<contorno_pant_t *>(mem_malloc(sizeof(contorno_pant_t)));
    lcont->contorno[0].numero = (uint16_t)n;
    lcont->contorno[0].vertice = v;
    lcont->numero = 1;
}

// Hands the contours over rather than duplicating them: it makes a deep copy and then releases
// origen. The two must be different objects, since destino is emptied before origen is read, and
// whatever destino held is not freed. With destino NULL, origen keeps its contours.
void pu_copia_contornos(contPant_t *origen, contPant_t *destino)
{
    ASERTO_TEXTO(origen != NULL && origen->numero, "contPant && contPant->numero");
    if (destino == NULL) return;
    destino->numero = 0, destino->contorno = NULL;
    if (origen == NULL || origen->numero == 0) return;
    destino->contorno = static_cast<contorno_pant_t *>(mem_malloc(sizeof(contorno_pant_t) * origen->numero));
    for (uint16_t i = 0; i < origen->numero; i++) {
        const contorno_pant_t &o = origen->contorno[i];
        contorno_pant_t &d = destino->contorno[i];
        d.numero = o.numero;
        // A contour without vertices still gets room for one, so the request is never for zero
        // bytes.
        const size_t nv = o.numero ? o.numero : 1;
        d.vertice = static_cast<vertice_pant_cont_t *>(mem_malloc(sizeof(vertice_pant_cont_t) * nv));
        if (o.numero) memcpy(d.vertice, o.vertice, sizeof(vertice_pant_cont_t) * o.numero);
    }
    destino->numero = origen->numero;
    ip_libera_contPant(origen);
}

// Releases each vertex array before the array of contours that points to them. NULL and empty sets
// are accepted.
void pu_libera_contornos(contPant_t *lcont)
{
    ASERTO_TEXTO(lcont == NULL || !lcont->numero || lcont->contorno, "!lcont->numero || lcont->lista");
    if (lcont == NULL) return;
    for (uint16_t i = 0; lcont->contorno != NULL && i < lcont->numero; i++)
        if (lcont->contorno[i].vertice != NULL) mem_free(lcont->contorno[i].vertice);
    if (lcont->contorno != NULL) mem_free(lcont->contorno);
    // Left empty, so a second release of the same set does nothing.
    lcont->contorno = NULL, lcont->numero = 0;
}

// The line function given to raypil_raya_pilar, which passes divEscala along; a divisor of 0 or
// less counts as 1.
void pu_linea_escalada(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int32_t divEscala)
{
    const double d = divEscala > 0 ? (double)divEscala : 1.;
    vplan_linea(salida, x1 / d, y1 / d, x2 / d, y2 / d);
}

// Takes over both contour sets and frees them on every path, also when there is nothing to hatch,
// so callers must not use or release them afterwards. Returns 1 when the hatch option for this
// case is not 0, otherwise 0.
int pu_rayado_entre_contornos(vplan_salida_t *salida, double angulo, contPant_t *abajo, contPant_t *arriba,
                              int32_t divEscala)
{
    ASERTO(abajo != NULL && arriba != NULL && (abajo->numero || arriba->numero));
    int r = 0;
    if (abajo != NULL && arriba != NULL && (abajo->numero || arriba->numero)) {
        const opcPil_t *o = vdefObra.datosRes.opcPil;
        const int nace = o != NULL ? o->rayado_nace : 0, continua = o != NULL ? o->rayado_continua : 0,
                  muere = o != NULL ? o->rayado_muere : 0;
        // The case follows from which side has contours: both means the element continues, only
        // below that it ends, only above that it starts. Missing options count as 0 for all three.
        const int tipo = abajo->numero ? (arriba->numero ? continua : muere) : nace;
        raypil_raya_pilar(salida, abajo, arriba, nace, continua, muere, 0.08, std::cos(angulo), std::sin(angulo),
                          pu_linea_escalada, divEscala);
        r = tipo != 0;
    }
    pu_libera_contornos(abajo);
    pu_libera_contornos(arriba);
    return r;
}

// The floor selected within the group, set for a construction and put back.
struct planta_elegida_t {
    // Floor that was selected before, put back by the destructor however the scope is left.
    uint8_t antes;
    explicit planta_elegida_t(uint8_t k) : antes(vdef_posicion_planta_activa())
    {
        vdef_asigna_posicion_planta_activa(k);
    }
    ~planta_elegida_t() { vdef_asigna_posicion_planta_activa(antes); }
    // Copying is barred because each copy would put the old floor back at its own end, possibly
    // undoing a later selection.
    planta_elegida_t(const planta_elegida_t &) = delete;
    planta_elegida_t &operator=(const planta_elegida_t &) = delete;
};

// fpl_crea_pilares_grupo gets only the group and takes the floor from the current selection, so
// floor k is selected around the call. The caller owns the list and frees it with libera_pilares.
static lista_t *pilares_de(uint16_t grupo, uint16_t k)
{
    const planta_elegida_t elegida((uint8_t)k);
    return fpl_crea_pilares_grupo(grupo);
}

// Frees the list together with its columns, so no pointer taken from it may be used afterwards.
static void libera_pilares(lista_t *l)
{
    if (l != NULL) l_destruir_con_datos(bp_libera_lista, l);
}

// The wall's contours at job floor f, counted from its first floor; empty
// when f is not above it.
static void contornos_pantalla_en(const bigpilar_t *bp, uint16_t f, contPant_t *c)
{
    c->numero = 0, c->contorno = NULL;
    const uint16_t primera = bp_primera_planta_pantalla(bp);
    const pantalla_t *pt = bp_pantalla(bp, NULL);
    ASERTO_TEXTO(f > primera, "indpl > primeraPlanta");
    // The wall's floors count from 0 just above primera: with primera 2 and three floors, f = 3
    // gives 0 and f = 5 gives 2, while f = 6 is past the top and leaves the contour empty.
    if (pt == NULL || f <= primera || f - primera - 1 >= pt->numPlantas) return;
    ip_contornos_planta(&vdefObra, bp_ind_pantalla(bp), (uint16_t)(f - primera - 1), c);
}

void pu_dibuja_rayados_pilares(vplan_salida_t *salida, uint16_t nGrupo, uint16_t indPlanta, int32_t divEscala,
                               planta_uni_t *planta)
{
    if (nGrupo == 0 || nGrupo > vdefObra.numGrupos) return;
    // Floor 0 stands for the first floor of the group.
    const uint16_t k = indPlanta == 0 ? 1 : indPlanta, nplantas = obra_numplantas_grupo(&vdefObra, nGrupo);
    lista_t *abajo = pilares_de(nGrupo, k);
    // The floor above is the next one in the group or, from its top, the first of the following
    // group: with three floors, k = 2 leads to floor 3 and k = 3 to floor 1 of the next group. The
    // top of the last group has none.
    lista_t *arriba = k < nplantas ? pilares_de(nGrupo, (uint16_t)(k + 1))
                      : nGrupo < vdefObra.numGrupos ? pilares_de((uint16_t)(nGrupo + 1), 1)
                                                    : NULL;
    for (uint16_t n = 1; n <= vdefObra.numPilares; n++) {
        // Columns are paired by their number, not by their place in the lists, because either
        // floor may lack some of them.
        bigpilar_t *bpInf = bp_de_glpilar(n, abajo), *bpSup = arriba != NULL ? bp_de_glpilar(n, arriba) : NULL;
        if (bpInf != NULL) {
            if (bp_dib(bpInf) == NACE) {
                ASERTO_TEXTO(nplantas == 1, "nplantas == 1");
                ASERTO_TEXTO(bpSup != NULL, "bpSup");
                if (bpSup == NULL) continue;
                // A column that starts here has its section above only, so it is hatched against
                // an empty contour below.
                contPant_t sin = {0, NULL}, sup;
                pu_contorno_pilar(bpSup, &sup);
                if (sup.numero) pu_rayado_entre_contornos(salida, bp_angulo(bpInf), &sin, &sup, divEscala);
                continue;
            }
            if (bp_dib(bpInf) == MUERE) {
                ASERTO_TEXTO(bpInf && !bpSup, "bpInf && !bpSup");
                ASERTO_TEXTO(nplantas == 1, "nplantas == 1");
            }
            // sup starts empty and stays so if nothing stands above, which makes the hatching
            // treat the column as ending.
            contPant_t inf, sup = {0, NULL};
            pu_contorno_pilar(bpInf, &inf);
            if (bpSup != NULL) pu_contorno_pilar(bpSup, &sup);
            if (inf.numero || sup.numero) pu_rayado_entre_contornos(salida, bp_angulo(bpInf), &inf, &sup, divEscala);
            else pu_libera_contornos(&inf), pu_libera_contornos(&sup);
        } else {
            ASERTO_TEXTO(bpSup == NULL || bp_dib(bpSup) == NACE, "!bpSup || bp_dib(bpSup) == NACE");
        }
    }
    // the shear walls standing on the floor
    static BOOL s_estadoDicho = FALSO;
    // Floor number within the job: if the group starts at floor 5, k = 2 gives 6.
    const uint16_t f = (uint16_t)(obra_primera_planta_grupo(&vdefObra, nGrupo) + k - 1);
    lista_t *pilares = planta != NULL ? pl_pilares(planta) : NULL;
    for (nodo_lista_t *m = l_primero(pilares); m != NULL; m = l_siguiente(m, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(m));
        if (!bp_es_de_pantalla(bp)) continue;
        int32_t i = 0;
        const pantalla_uni_t *paun = paun_pantalla_de_pilar(bp, planta, &i);
        if (paun == NULL || paun_primer_pilar(paun) != bp) continue;   // a wall once, at its first part
        const uint16_t npant = bp_ind_pantalla(bp);
        // A wall that the job does not place in this group is passed over before any contour is
        // asked for.
        if (ip_num_pantalla_esta_en_grupo(&vdefObra, npant, nGrupo) == PANT_NO_EXISTE) {
            ASERTO_TEXTO(FALSO, "ip_num_pantalla_esta_en_grupo(&vdefObra, npant, nGrupo) != PANT_NO_EXISTE");
            continue;
        }
        contPant_t inf = {0, NULL}, sup = {0, NULL};
        switch (bp_dib(bp)) {
        case NACE:
            ASERTO_TEXTO(nplantas == 1, "nplantas == 1");
            ip_contornos_grupo(&vdefObra, npant, nGrupo, &sup);
            break;
        case MUERE:
            ASERTO_TEXTO(nplantas == 1, "nplantas == 1");
            ip_contornos_grupo(&vdefObra, npant, nGrupo, &inf);
            break;
        case CONTINUA:
            contornos_pantalla_en(bp, f, &inf);
            // If the wall has no floor f + 1 this contour comes back empty, and the hatch is the
            // one for a wall that ends.
            contornos_pantalla_en(bp, (uint16_t)(f + 1), &sup);
            break;
        default:
            // reported once; the wall goes without hatch
            if (!s_estadoDicho) ASERTO_TEXTO(FALSO, "bp_dib(bp) == NACE || CONTINUA || MUERE");
            s_estadoDicho = CIERTO;
            break;
        }
        if (inf.numero || sup.numero) pu_rayado_entre_contornos(salida, bp_angulo_pantalla(bp), &inf, &sup, divEscala);
        else pu_libera_contornos(&inf), pu_libera_contornos(&sup);
    }
    // Freed only now, since the column loop works with pointers into both lists. The walls belong
    // to planta and are not released here.
    libera_pilares(abajo);
    libera_pilares(arriba);
}

// Layer text of row i, or NULL while the element table is not loaded.
static const char *L(int i) { return plvElementos != NULL ? plvElementos[i].capa : NULL; }
static void libera_punto(void *p) { p_libera(static_cast<punto_t *>(p)); }

// The outlines, steel outlines and circles of the columns that continue or
// end at the floor above.
static void dibuja_pilares(vplan_salida_t *salida, const lista_t *pilares, const BYTE *plumas, int32_t divEscala)
{
    const pu_etiquetas_t *et = pu_etiquetas();
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
        // Walls are drawn by dibuja_pantallas, from their contours.
        if (bp_es_de_pantalla(bp)) continue;
        if (bp_es_circ(bp)) {
            if (plumas[2] == 0) continue;
            // The centre is copied because pu_dibuja_lista is given libera_punto for the points of
            // this list, while the original belongs to the column.
            pu_anyade_circulo(p_copia(bp_centro(bp)), bp_radio(bp));
            pu_dibuja_lista(salida, puCirculos, 'C', plumas[2], L(2), 0, divEscala, libera_punto);
            continue;
        }
        if (plumas[1] == 0) continue;
        // The steel drawing fills the shared lists through the two callbacks. Its circles go out
        // at once, on the outline layer and pen rather than those of round columns; its segments
        // go out with the common call at the end of the loop.
        if (bp_es_metalico(bp) && et->pilar_metalico != NULL) {
            et->pilar_metalico(bp, pu_segmento_cb, pu_circulo_cb);
            pu_dibuja_lista(salida, puCirculos, 'C', plumas[1], L(1), 0, divEscala, libera_punto);
        } else if (bp_es_rectangular(bp) && bp_poligono(bp) != NULL) {
            const poligono_t *pg = bp_poligono(bp);
            // Vertices count from 1 and the last joins the first: with four faces, i = 3 pairs 3
            // with 4 and i = 4 pairs 4 with 1.
            for (int32_t i = 1; i <= pg_caras(pg); i++)
                pu_segmento_o_pantalla(pg_vertice(i, pg), pg_vertice(i % pg_caras(pg) + 1, pg), CIERTO);
        }
        pu_dibuja_lista(salida, puLineas2, 'L', plumas[1], L(1), 0, divEscala, libera_punto);
    }
}

// The contours of the continuing shear walls of the floor at job floor f.
static void dibuja_pantallas(vplan_salida_t *salida, planta_uni_t *planta, const BYTE *plumas, uint16_t f,
                             int32_t divEscala)
{
    if (plumas[1] == 0) return;
    lista_t *pilares = pl_pilares(planta);
    for (nodo_lista_t *m = l_primero(pilares); m != NULL; m = l_siguiente(m, pilares)) {
        bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(m));
        int32_t i = 0;
        // Only walls that continue are outlined; one that starts or ends at this floor is left to
        // the hatching.
        if (!bp_es_de_pantalla(bp) || bp_dib(bp) != CONTINUA) continue;
        const pantalla_uni_t *paun = paun_pantalla_de_pilar(bp, planta, &i);
        if (paun == NULL || paun_primer_pilar(paun) != bp) continue;   // a wall once, at its first part
        contPant_t c;
        contornos_pantalla_en(bp, f, &c);
        for (uint16_t k = 0; k < c.numero; k++) {
            const contorno_pant_t &o = c.contorno[k];
            for (uint16_t v = 0; v < o.numero; v++) {
                // The remainder closes the contour by joining its last vertex to the first.
                const vertice_pant_cont_t &a = o.vertice[v], &b = o.vertice[(v + 1) % o.numero];
                const punto_t pa = {a.x, a.y}, pb = {b.x, b.y};
                pu_segmento_o_pantalla(&pa, &pb, CIERTO);
            }
        }
        // The contours are fetched anew for each wall, so they are released before the next one.
        ip_libera_contPant(&c);
        pu_dibuja_lista(salida, puLineas2, 'L', plumas[1], L(1), 0, divEscala, libera_punto);
    }
}

int pu_dibuja_pilares_replanteo(vplan_salida_t *salida, const BYTE *plumas, int16_t, BOOL por_grupo, BOOL ref_pilares,
                                BOOL dim_pilares, int32_t divEscala, planta_uni_t *planta)
{
    // Returns 1 in every case, also when there is nothing it can draw, so the result does not tell
    // whether anything was drawn.
    if (planta == NULL || plumas == NULL || divEscala <= 0) return 1;
    const uint16_t g = pl_nGrupo_planta(planta);
    if (g == 0 || g > vdefObra.numGrupos) return 1;
    const uint16_t f1 = obra_primera_planta_grupo(&vdefObra, g), nplantas = obra_numplantas_grupo(&vdefObra, g);
    const uint8_t elegida = vdef_posicion_planta_activa();
    // With no floor selected the top floor of the group is used.
    const uint16_t k = elegida != 0 ? elegida : nplantas;
    const BOOL ultimo = g == vdefObra.numGrupos;
    int16_t primera = 0, ultima = 0;
    // Floors whose sections the labels show. With f1 = 5, three floors and k = 2, a single floor
    // gives 6 to 7, a whole group 5 to 8, and the last group drawn whole 5 to 5. Without
    // dimensions both stay 0, which makes the labels show names alone.
    if (dim_pilares) {
        if (!por_grupo) primera = (int16_t)(f1 + k - 1), ultima = (int16_t)(f1 + k);
        else if (!ultimo) primera = (int16_t)f1, ultima = (int16_t)(f1 + nplantas);
        else primera = ultima = (int16_t)f1;
    }
    const BOOL sin_nombre = dim_pilares && !ref_pilares;
    // A single floor is labelled from its own columns; a group of several floors is labelled in
    // the first pass below instead.
    if ((!por_grupo || nplantas == 1) && (ref_pilares || dim_pilares)) {
        rpb_coloca_referencias_pilares(salida, planta, FALSO, FALSO, plumas[3] != 0);
        pu_dibuja_nombres_pilares(salida, pl_pilares(planta), plumas, primera, ultima, sin_nombre, divEscala);
    }
    if (!ultimo) {
        // the passes: (group, floor within it)
        uint16_t pasos[256][2];
        int np = 0;
        // A single floor takes one pass, over the floor above it. A whole group takes its floors
        // from 1 up to the one before the top, then the first floor of the next group: three
        // floors give (g, 1), (g, 2), (g + 1, 1).
        if (!por_grupo) {
            if (k < nplantas) pasos[np][0] = g, pasos[np][1] = (uint16_t)(k + 1), np++;
            else pasos[np][0] = (uint16_t)(g + 1), pasos[np][1] = 1, np++;
        } else {
            // Stopping at 255 keeps one place free for the pass over the next group.
            for (uint16_t i = 1; i < nplantas && np < 255; i++) pasos[np][0] = g, pasos[np][1] = i, np++;
            pasos[np][0] = (uint16_t)(g + 1), pasos[np][1] = 1, np++;
        }
        for (int i = 0; i < np; i++) {
            lista_t *otros = pilares_de(pasos[i][0], pasos[i][1]);
            lista_t *elegidos = l_crear();
            for (nodo_lista_t *m = l_primero(otros); m != NULL; m = l_siguiente(m, otros)) {
                bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(m));
                // Columns that start at that floor are left out. elegidos only borrows its
                // columns; otros owns them.
                if (bp_dib(bp) == CONTINUA || bp_dib(bp) == MUERE) l_insertar_cola(bp, elegidos);
            }
            dibuja_pilares(salida, elegidos, plumas, divEscala);
            if (i == 0 && por_grupo && nplantas > 1 && (ref_pilares || dim_pilares)) {
                // Label positions are worked out on the columns of planta and then copied to the
                // ones of this pass, which are separate objects; the copy must come before the
                // names are drawn.
                rpb_coloca_referencias_pilares(salida, planta, FALSO, FALSO, plumas[3] != 0);
                bp_copia_rotulos(pl_pilares(planta), elegidos);
                pu_dibuja_nombres_pilares(salida, elegidos, plumas, primera, ultima, sin_nombre, divEscala);
            }
            // The borrowing list goes without its data, then libera_pilares frees the columns
            // once.
            l_destruir(elegidos);
            libera_pilares(otros);
            const uint16_t f = (uint16_t)(obra_primera_planta_grupo(&vdefObra, pasos[i][0]) + pasos[i][1] - 1);
            dibuja_pantallas(salida, planta, plumas, f, divEscala);
        }
    }
    if (plumas[3] != 0) {
        fpx_activa_elemento(salida, 3, 3, plumas);
        // Hatching comes after the outlines. For a whole group it gets floor 0, which means the
        // group's first floor.
        pu_dibuja_rayados_pilares(salida, g, por_grupo ? 0 : k, divEscala, planta);
    }
    return 1;
}
