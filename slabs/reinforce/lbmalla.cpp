// lbmalla.cpp - the bar layout of a slab mesh.
#include "lbmalla.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "armrech.h"
#include "datmater.h"
#include "fal.h"
#include "lbextrem.h"
#include "lbley.h"
#include "lbtramo.h"
#include "unifica.h"
#include "losamsg.h"
#include "losatab.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"

// Lays the bars of a mesh from its queued alignments and writes them to the reinforcement file.
// lb_arma_malla reads the group tables, runs direction H and then V through lb_arma_direccion, and
// writes the tables back once both succeed. A direction works from the front of its queue, reads
// each law once and hands the faces to lb_arma_alineacion, which empties the old bars, lays
// stretch by stretch, and checks each bar before writing it. Group tables and queue travel down to
// the layout, so the queue is tested again after every alignment. The listing handle and the
// replaceable layout function are static state.
static lb_arma_trozo_f s_arma = NULL;
static void *s_datosArma = NULL;

// Both values are kept until the next call, so datos must stay valid as long as arma is set.
void lb_pon_arma_trozo(lb_arma_trozo_f arma, void *datos) { s_arma = arma, s_datosArma = datos; }

static const char *texto(uint16_t n)
{
    // A number the catalogue lacks becomes an empty string, so a %s argument always gets a valid
    // pointer.
    const char *t = msg_texto(LOSAS_CATALOGO, n);
    return t != NULL ? t : "";
}

static void mensaje(const lb_arma_t *a, BOOL temporal, const std::string &s)
{
    if (a->mensaje != NULL) a->mensaje(a->datos, temporal, s.c_str());
}

/* ---------------------------------------------------------------- slabs of a bar */

BOOL lb_punto_en_losa_calculada(const lc_punto_ley_t *p, const lb_malla_t *m)
{
    // Auxiliary points and points marked 'L' are refused first; the index is then held against
    // both slab counts before losas is read with it.
    if (p->auxiliar || p->IniContFin == 'L') return FALSO;
    return p->losa < m->numdelosas && p->losa < m->numdelosas_de_calculo && m->losas[p->losa].es_de_la_malla;
}

void lb_losas_de_barra(char IoS, double abscorg, double abscext, const lc_trozo_t *L, const lb_malla_t *m,
                       int *losaOrg, int *losaExt)
{
    *losaOrg = *losaExt = -1;
    // For points at 0, 100, 200 and 300 cm and a top bar from 1.20 to 2.40 m, the origin takes the
    // slab of the point at 100 and the end that of the point at 300.
    const int n = L->numpuntos;
    auto losa = [&](int i) { return lb_punto_en_losa_calculada(&L->punto[i], m) ? (int)L->punto[i].losa : -1; };
    if (IoS == 'S') {
        // Starting at 1 makes point 0 serve any origin before point 1. An origin at or past the
        // last point leaves losaOrg at -1.
        int i = 1;
        while (i < n && L->punto[i].abscisa / 100.0 <= abscorg) i++;
        if (i < n) *losaOrg = losa(i - 1);
        int k = 0;
        while (k < n && L->punto[k].abscisa / 100.0 < abscext) k++;
        if (k < n) *losaExt = losa(k);
        return;
    }
    // Two candidate slabs are held with their counts, and a third slab replaces the weaker one.
    // Points in slabs 4, 4, 4, 7, 9 give 4 three times, then 9 in place of 7, so the result is 4.
    // On equal counts the second candidate wins.
    int c1 = -1, n1 = 0, c2 = -1, n2 = 0;
    for (int i = 0; i < n; i++) {
        const double x = L->punto[i].abscisa / 100.0;
        if (x < abscorg || x > abscext || !lb_punto_en_losa_calculada(&L->punto[i], m)) continue;
        const int s = L->punto[i].losa;
        if (c1 < 0) c1 = s, n1 = 1;
        else if (s == c1) n1++;
        else if (s == c2) n2++;
        else if (c2 < 0 || n2 < n1) c2 = s, n2 = 1;
        else c1 = s, n1 = 1;
    }
    *losaOrg = c2 < 0 || n2 < n1 ? c1 : c2;
}

/* ---------------------------------------------------------------- one face of one alignment */

namespace {
struct listado_t {
    FILE *f = NULL;
};
listado_t s_listado;
}  // namespace

static void lista(const char *formato, ...) __attribute__((format(printf, 1, 2)));
static void lista(const char *formato, ...)
{
    // Without an open listing the call does nothing, so callers need not test the handle.
    if (s_listado.f == NULL) return;
    va_list ap;
    va_start(ap, formato);
    vfprintf(s_listado.f, formato, ap);
    va_end(ap);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
static void aviso_trozo(void *datos, const char *texto)
{
    // datos is the lb_arma_t that lb_arma_alineacion put in the stretch context, not the caller's
    // own datos, which is taken from it here.
    const lb_arma_t *a = (const lb_arma_t *)datos;
    if (a->mensaje != NULL) a->mensaje(a->datos, FALSO, texto);
}

int lb_arma_alineacion(const lb_arma_t *a, char HoV, char IoS, uint16_t alin, lc_ley_t *Ley, const lc_maximos_t *Maximos,
                       vs_agrupaciones_t *grupos, lista_alins_t *cola)
{
    const lb_malla_t *m = a->malla;
    const serie_diametros_t *d = lc_diametros_tabla(m->tablaArm, m->Reti_o_Losa, IoS, m->cimentacion);
    mensaje(a, CIERTO, lb_formatea(texto(13), texto(IoS == 'I' ? 33 : 34), texto(HoV == 'H' ? 6 : 7), (int)alin + 1));
    // The cancel is asked before the old bars are emptied, so a cancelled alignment keeps its
    // lines in the open file.
    if (a->cancelado != NULL && a->cancelado(a->datos)) return vs_rechaza(VS_FICHEROS, "%s", "");
    if (!fal_borra_alineacion(alin, HoV, IoS))
        return vs_rechaza(VS_FICHEROS, "malla %u: no se vac\xA1" "a la alineaci\xA2n %u %c de %s", (unsigned)m->malla,
                          (unsigned)alin + 1, HoV, fal_ruta_abierta());
    // Law and maxima are read below with the same stretch index, so a differing count would pair a
    // stretch with another's maxima or run past the end.
    if (Ley->numtrozos != Maximos->numTrozos)
        return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c: la ley tiene %u tramos y sus m\xA0ximos %u",
                          (unsigned)m->malla, (unsigned)alin + 1, HoV, (unsigned)Ley->numtrozos,
                          (unsigned)Maximos->numTrozos);
    const double c = HoV == 'H' ? a->cos_alfa : a->cos_beta, s = HoV == 'H' ? a->sen_alfa : a->sen_beta;
    const double L = m->tablaArm->longitud_maxima;
    const char *cara = IoS == 'I' ? "inferior" : "superior";
    for (uint16_t t = 0; t < Ley->numtrozos; t++) {
        lc_trozo_t *T = &Ley->trozo[t];
        // Abscissae are in centimetres: a stretch spanning 4 cm or less gets no bars, and its old
        // ones are already gone.
        if (T->numpuntos == 0 || T->punto[T->numpuntos - 1].abscisa - T->punto[0].abscisa <= 4) continue;
        lista("\nSituacion: %c   Direccion: %c   ALIN: %hu  Trozo: %hu    \n", IoS, HoV, (unsigned short)alin,
              (unsigned short)t);
        std::vector<barra_losa_t> B;
        if (s_arma != NULL) {
            const int r = s_arma(s_datosArma, HoV, IoS, alin, t, T, &Maximos->maximosTrozo[t], m, &B);
            if (r != VS_BIEN) return r;
        } else {
            // This lb_arma_t goes in as the callback's data, which is what aviso_trozo expects to
            // get back.
            const lb_contexto_trozo_t ct{m, HoV, IoS, alin, (int)t, grupos, cola, a->geometria, a->datos_malla, (void *)a, aviso_trozo};
            const int r = lb_arma_trozo(T, &Maximos->maximosTrozo[t], &ct, &B);
            if (r != VS_BIEN) return r;
        }
        lista("Resultado final:\n");
        const double w = c * T->yTrozo - s * T->xTrozo;
        // Declared outside the bar loop because the slabs are worked out for the first bar of a
        // package and its further bars reuse them.
        int losaOrg = -1, losaExt = -1;
        BOOL alguna = FALSO;
        for (size_t k = 0; k < B.size(); k++) {
            const barra_losa_t &b = B[k];
            // For a direction at 90 degrees, c = 0 and s = 1 give w = -xTrozo, so the point
            // becomes (xTrozo, abscorg): the bar runs along y at the stretch's x.
            const double x1 = c * b.abscorg - s * w, y1 = s * b.abscorg + c * w;
            const double x2 = c * b.abscext - s * w, y2 = s * b.abscext + c * w;
            const char *fi = lb_nombre_diametro(b.indfi, d);
            std::string linea;
            // In a waffle mesh cada is printed as a number of bars before the diameter, in a solid
            // one as a spacing after it.
            if (m->Reti_o_Losa == 'R')
                linea = lb_formatea("(P%5.3f)(%7.3f,%7.3f)-(%7.3f,%7.3f)(P%5.3f), %d%s  [%d] (%d, %d)", b.patorg, x1, y1, x2,
                                    y2, b.patext, (int)b.cada, fi, (int)b.numero_en_paquete + 1, (int)b.grupoI,
                                    (int)b.grupoD);
            else
                linea = lb_formatea("(P%5.3f)(%7.3f,%7.3f)-(%7.3f,%7.3f)(P%5.3f), 1%s cada %2d (%d, %d)", b.patorg, x1, y1,
                                    x2, y2, b.patext, fi, (int)b.cada, (int)b.grupoI, (int)b.grupoD);
            lista("%2d.- %s\n", (int)k, linea.c_str());
            const double largo = b.abscext - b.abscorg + b.patorg + b.patext;
            const char *falta = NULL;
            // The tests are written as negations so that a length that is not a number is refused
            // too. They run before the bar is written, but earlier bars of the alignment are in
            // the file by then.
            if (!(largo < L + 0.01)) falta = "m\xA0s larga que la barra mayor";
            else if (!(b.abscext > b.abscorg)) falta = "sin longitud";
            else if (b.numero_en_paquete > 0 &&
                     (k == 0 || B[k - 1].numero_en_paquete + 1 != b.numero_en_paquete || B[k - 1].grupoI != b.grupoI ||
                      B[k - 1].grupoD != b.grupoD))
                falta = "fuera de su paquete";
            else if (b.numero_en_paquete > 2)
                falta = "en un paquete de m\xA0s de tres";
            if (falta != NULL)
                return vs_rechaza(VS_FICHEROS,
                                  "malla %u, alineaci\xA2n %u %c, cara %s, tramo %u, barra %u (%.3f a %.3f m): barra %s",
                                  (unsigned)m->malla, (unsigned)alin + 1, HoV, cara, (unsigned)t + 1, (unsigned)k + 1,
                                  b.abscorg, b.abscext, falta);
            // A bar of 9 cm or less, hooks included, is reported but still written.
            if (largo <= 0.09 + 1e-9) mensaje(a, FALSO, lb_formatea(texto(76), x1, y1, x2, y2));
            if (b.numero_en_paquete == 0) lb_losas_de_barra(IoS, b.abscorg, b.abscext, T, m, &losaOrg, &losaExt);
            BOOL ganchoOrg = FALSO, ganchoExt = FALSO;
            // The constructive hooks go on a copy. If the call fails, the copy is restored and
            // both flags cleared, so the bar is written as it was laid.
            barra_losa_t bc = b;
            if (IoS == 'S' && m->Reti_o_Losa == 'L' && !lb_patillas_constructivas(&bc, T, m, L, &ganchoOrg, &ganchoExt))
                ganchoOrg = ganchoExt = FALSO, bc = b;
            if (!fal_anyade_barra(alin, HoV, IoS, b.indfi, b.cada, bc.patorg, bc.patext, x1, y1, x2, y2, b.grupoI, b.grupoD,
                                  b.numero_en_paquete + 1, m->Reti_o_Losa, b.xcorteI, b.ycorteI, b.xcorteD, b.ycorteD, 0,
                                  0, losaOrg, losaExt, ganchoOrg ? 1 : 0, ganchoExt ? 1 : 0, 0))
                return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c, cara %s, tramo %u: no se escribe la barra %u en %s",
                                  (unsigned)m->malla, (unsigned)alin + 1, HoV, cara, (unsigned)t + 1, (unsigned)k + 1,
                                  fal_ruta_abierta());
            if (lc_nivel_salida() > 0) mensaje(a, FALSO, linea);
            alguna = CIERTO;
        }
        if (alguna && lc_nivel_salida() > 0) mensaje(a, FALSO, "");
    }
    return VS_BIEN;
}
#pragma GCC diagnostic pop

/* ---------------------------------------------------------------- directions and the mesh */

int lb_arma_direccion(const lb_arma_t *a, char HoV, lista_alins_t *l, vs_agrupaciones_t grupos[4])
{
    const lb_malla_t *m = a->malla;
    while (!l->lista.empty()) {
        lista("\nARMANDO EN DIRECCION %c\n", HoV);
        const uint16_t alin = l->lista.front().alin;
        // Positions are stored with the H alignments first: with 5 of them, V alignment 2 is entry
        // 7.
        const uint32_t k = (HoV == 'H' ? 0u : a->numAlinsHorz) + alin;
        lc_ley_t Ley{};
        lc_maximos_t Maximos{};
        // Frees the law and its maxima at the end of each turn and on every early return.
        struct libera_t {
            lc_ley_t *l;
            lc_maximos_t *m;
            ~libera_t() { lc_libera_ley(l, m); }
        } libera{&Ley, &Maximos};
        // An alignment without a law goes on with an empty one, so its old bars are still emptied.
        if (a->posLeyes[k] != LC_SIN_POSICION && !lc_lee_ley(&Ley, a->ley, a->posLeyes[k]))
            return vs_rechaza(VS_FICHEROS, "malla %u: la ley de la alineaci\xA2n %u %c de LS.ley est\xA0 da\xA4" "ada",
                              (unsigned)m->malla, (unsigned)alin + 1, HoV);
        lb_maximos_ley(&Ley, &Maximos);
        if (a->lineasFlexion != NULL && a->datos_malla != NULL &&
            !lc_maximos_con_lineas_flexion(HoV, &Ley, &Maximos, a->lineasFlexion, a->datos_malla))
            return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c: %s", (unsigned)m->malla, (unsigned)alin + 1, HoV,
                              lc_motivo_lineas_flexion());
        while (!l->lista.empty() && l->lista.front().alin == alin &&
               (l->lista.front().IoS == 'I' || l->lista.front().IoS == 'A')) {
            // The entry leaves the queue before its face is laid, so one queued again during the
            // layout is not lost: the loop finds it at the front.
            if (!lista_quita_alin('I', alin, l)) return vs_rechaza(VS_FICHEROS, "malla %u: %s", (unsigned)m->malla, ma_motivo());
            const int r = lb_arma_alineacion(a, HoV, 'I', alin, &Ley, &Maximos, grupos, l);
            if (r != VS_BIEN) return r;
        }
        while (!l->lista.empty() && l->lista.front().alin == alin) {
            // The bottom face must be done by now. Any front entry of this alignment other than
            // 'S' means the queue is out of order, and going on could loop without end.
            if (l->lista.front().IoS != 'S' || !lista_quita_alin('S', alin, l))
                return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c: la cola no sigue el orden de las caras",
                                  (unsigned)m->malla, (unsigned)alin + 1, HoV);
            const int r = lb_arma_alineacion(a, HoV, 'S', alin, &Ley, &Maximos, grupos, l);
            if (r != VS_BIEN) return r;
        }
    }
    const lc_unifica_t u{m, HoV, HoV == 'H' ? a->cos_alfa : a->cos_beta, HoV == 'H' ? a->sen_alfa : a->sen_beta,
                         a->numAlinsHorz, a->ley, a->posLeyes, grupos, a->datos, a->mensaje};
    // Unification compares alignments with each other, so it waits until the direction's queue is
    // empty and all its bars are written.
    return lc_unifica_alineaciones(&u, l);
}

int lb_arma_malla(const lb_arma_t *a, alins_a_armar_t *listas)
{
    const lb_malla_t *m = a->malla;
    // Runs on every return. It also withdraws the handle given to lb_pon_listado, which would
    // otherwise point to a closed file.
    struct cierre_t {
        ~cierre_t()
        {
            if (s_listado.f != NULL) fclose(s_listado.f);
            s_listado.f = NULL;
            lb_pon_listado(NULL);
        }
    } cierre;
    if (getenv("INFOARM") != NULL && a->carpetaListado != NULL) {
        vdir_crea_directorios(a->carpetaListado);
        const std::string ruta = std::string(a->carpetaListado) + "\\INFOARM.LST";
        char sistema[VDIR_MAX_RUTA_SISTEMA];
        vdir_ruta_sistema(ruta.c_str(), sistema, sizeof sistema);
        // If the file cannot be opened the handle is NULL and the mesh is laid without a listing.
        s_listado.f = fopen(sistema, "w");
        lb_pon_listado(s_listado.f);
    }
    fflush(a->ag);
    fseek(a->ag, 0, SEEK_END);
    const long n = ftell(a->ag);
    // The reader needs the file's size, hence the flush and the seek to the end; a failed ftell
    // counts as size 0.
    lc_fichero_ls_t ag{a->ag, const_cast<char *>(a->nombreAg), (uint32_t)(n < 0 ? 0 : n)};
    vs_agrupaciones_t grupos[4];
    alins_a_armar_t leidas;
    if (!lb_lee_agrupaciones(grupos, &leidas, &ag))
        return vs_rechaza(VS_FICHEROS, "malla %u: el bloque de agrupaciones de %s est\xA0 da\xA4" "ado", (unsigned)m->malla,
                          a->nombreAg);
    struct libera_t {
        vs_agrupaciones_t *g;
        ~libera_t() { lb_libera_agrupaciones(g); }
    } libera{grupos};
    // Only this field is taken from the block just read; the queues stay those of the caller.
    listas->alinsHorz.barrasAgrupUnificada = leidas.alinsHorz.barrasAgrupUnificada;
    listas->alinsVert.barrasAgrupUnificada = leidas.alinsVert.barrasAgrupUnificada;
    int r = VS_BIEN;
    if (!listas->alinsHorz.lista.empty()) r = lb_arma_direccion(a, 'H', &listas->alinsHorz, grupos);
    if (r == VS_BIEN && !listas->alinsVert.lista.empty()) r = lb_arma_direccion(a, 'V', &listas->alinsVert, grupos);
    if (r != VS_BIEN) return r;
    // Reached only when both directions succeeded, so a failed layout does not write its
    // half-changed groups.
    if (!lb_graba_agrupaciones(grupos, listas, a->ag))
        return vs_rechaza(VS_FICHEROS, "no se escribe el bloque de agrupaciones de %s", a->nombreAg);
    return VS_BIEN;
}
