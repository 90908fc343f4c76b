// ep2planos.cpp - the floor-plan hook of the column-entry mode (ep2planos.h).
#include "ep2planos.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dlginfo.h"
#include "ep2menu.h"
#include "fobra.h"
#include "obra.h"
#include "obranom.h"
#include "obrapath.h"
#include "winprog.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Feeds the plans environment with contours, sample measurement bars and the job's lists, and
// writes a plan file of the first contour set. ep_lee_replanteo loads the whole setting-out file
// into a lector_t and runs lee_conjunto twice over it, so the second set starts where the first
// ended. Contours grow in vectors and pass to the caller's structures through pon_contornos, or
// are freed by libera_lista. ep_plano_grupo joins the reading or the sample with the drawing, and
// ep_plano_de_planta wraps it for callers that want only a result code. ep_vuelve_de_planos builds
// the lists, lends them with the hooks and frees them.
#define MODULO_FUENTE "ep2planos.cpp (ENTPIL2)"

namespace {

// The built-in sample: four contours, every vertex a beam's.
struct muestra_t {
    // Same codes as ep_contorno_t.tipo: 1 for an outer contour, 0 for a hole.
    int16_t tipo;
    std::vector<std::pair<double, double>> v;
};
// One outer contour of eight vertices and three holes of four. The vertex counts come from the
// lists themselves, so a vertex can be added here without touching muestra.
const muestra_t s_muestra[] = {
    {1, {{1.5, -0.1}, {3.0, -0.1}, {14.0, -0.1}, {14.0, 5.0}, {14.0, 14.0}, {5.0, 14.0}, {1.5, 14.0}, {1.4, 7.0}}},
    {0, {{2.0, 2.0}, {3.0, 2.0}, {3.0, 4.0}, {2.0, 4.0}}},
    {0, {{5.0, 5.0}, {7.0, 6.0}, {5.5, 9.0}, {3.5, 8.0}}},
    {0, {{2.0, 8.0}, {3.0, 8.0}, {4.0, 10.0}, {2.0, 10.0}}},
};

// Hands the list over: the structures are copied flat, so the vertex arrays change owner and v is
// emptied to keep them from being freed twice. Whatever c held before is overwritten, not freed.
// An empty list gives count 0 and a NULL array.
void pon_contornos(ep_contornos_t *c, std::vector<ep_contorno_t> &v)
{
    c->numContornos = (int32_t)v.size();
    c->contorno = NULL;
    if (v.empty()) return;
    c->contorno = (ep_contorno_t *)mem_calloc(v.size(), sizeof(ep_contorno_t));
    for (size_t k = 0; k < v.size(); k++) c->contorno[k] = v[k];
    v.clear();
}

// Counterpart of pon_contornos for a list that is not handed over: here the vertex arrays still
// belong to the vector's entries.
void libera_lista(std::vector<ep_contorno_t> &v)
{
    for (ep_contorno_t &c : v)
        if (c.vertice != NULL) mem_free(c.vertice);
    v.clear();
}

// The setting-out file's text, value by value, counting its lines.
struct lector_t {
    std::string t;
    size_t i = 0;
    int linea = 1;

    // The newline is left out on purpose: salta has to count it, and resto has to stop at it. The
    // carriage return is in, so files with CR LF line ends read the same.
    bool separador(char c) const { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }
    // With lineas true it crosses line ends and counts them; with false it stops before the
    // newline. A comment is skipped up to its newline, not over it, so the next turn of the loop
    // still counts that line.
    void salta(bool lineas)
    {
        while (i < t.size()) {
            const char c = t[i];
            if (separador(c)) i++;
            else if (c == ';') {
                while (i < t.size() && t[i] != '\n') i++;
            } else if (c == '\n' && lineas) {
                i++;
                linea++;
            } else break;
        }
    }
    void salta_linea()
    {
        while (i < t.size() && t[i] != '\n') i++;
        // A last line without a newline leaves i at the end of the text and the line count as it
        // was.
        if (i < t.size()) {
            i++;
            linea++;
        }
    }
    // the lines from here to the end, the current one counted
    long lineas_restantes() const
    {
        // Used as a ceiling for the counts read from the file. With the text "2\nA\nB" and i just
        // after the 2, the answer is 3: the current line and two more.
        long n = 1;
        for (size_t k = i; k < t.size(); k++) n += t[k] == '\n';
        return n;
    }
    // Reads a whole number that fits in 32 bits. On failure *v is untouched and i stands at the
    // offending text, so linea already names its line.
    bool entero(long *v)
    {
        // Skipping first matters: strtol would pass over newlines by itself, and linea would fall
        // behind.
        salta(true);
        if (i >= t.size()) return false;
        const char *p = t.c_str() + i;
        char *fin = NULL;
        errno = 0;
        const long x = strtol(p, &fin, 10);
        // Three refusals: no digits at all, a value too big for long (errno), and one that fits
        // long but not int32_t, to which the callers cast it.
        if (fin == p || errno != 0 || x < INT32_MIN || x > INT32_MAX) return false;
        i += (size_t)(fin - p);
        *v = x;
        return true;
    }
    bool real(double *v)
    {
        salta(true);
        if (i >= t.size()) return false;
        const char *p = t.c_str() + i;
        char *fin = NULL;
        const double x = strtod(p, &fin);
        if (fin == p) return false;
        i += (size_t)(fin - p);
        *v = x;
        return true;
    }
    // Gives an empty string at the end of the text, which lee_conjunto refuses like an unknown
    // word.
    std::string palabra()
    {
        salta(true);
        const size_t a = i;
        while (i < t.size() && !separador(t[i]) && t[i] != '\n' && t[i] != ';') i++;
        return t.substr(a, i - a);
    }
    // the rest of the line, at most 19 characters, without its trailing blanks
    std::string resto()
    {
        // Only this line's blanks: crossing the newline would take the next vertex's line as the
        // kind of a vertex that has none.
        salta(false);
        const size_t a = i;
        while (i < t.size() && t[i] != '\n') i++;
        std::string r = t.substr(a, i - a);
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.pop_back();
        if (r.size() > 19) r.resize(19);
        return r;
    }
};

// One set; false at the first fault, with the line where it stands.
bool lee_conjunto(lector_t &l, std::vector<ep_contorno_t> &v)
{
    long n = 0;
    // The count is checked against the lines left before looping on it, so a damaged figure such
    // as 2000000 in a ten-line file is refused at once.
    if (!l.entero(&n) || n < 0 || n > l.lineas_restantes()) return false;
    // entero stops right after the digits, so the newline of the count's line is still ahead and
    // is counted here.
    l.salta_linea();
    for (long k = 0; k < n; k++) {
        long nv = 0;
        if (!l.entero(&nv) || nv < 0 || nv > l.lineas_restantes()) return false;
        const std::string w = l.palabra();
        ep_contorno_t c{};
        if (w == "CONTORNO") c.tipo = 1;
        else if (w == "HUECO") c.tipo = 0;
        else return false;
        // Vertices wait in a local vector, and the contour's own array is allocated only once they
        // are all read. A fault halfway therefore leaves nothing unowned; contours already
        // finished are in v, which the caller frees.
        std::vector<ep_vertice_t> vs;
        for (long j = 0; j < nv; j++) {
            ep_vertice_t e{};
            long entero = 0;
            if (!l.real(&e.x) || !l.real(&e.y) || !l.entero(&entero)) return false;
            e.valor = (int32_t)entero;
            const std::string tipo = l.resto();
            if (tipo == "viga") e.tipo = EP_VERTICE_VIGA;
            else if (tipo == "ESQ_pilar") e.tipo = EP_VERTICE_ESQ_PILAR;
            else if (tipo == "CARA_pilar") e.tipo = EP_VERTICE_CARA_PILAR;
            else return false;
            vs.push_back(e);
        }
        c.numVertices = (int32_t)vs.size();
        // A contour of zero vertices is accepted and kept with a NULL array.
        if (!vs.empty()) {
            c.vertice = (ep_vertice_t *)mem_calloc(vs.size(), sizeof(ep_vertice_t));
            memcpy(c.vertice, vs.data(), vs.size() * sizeof(ep_vertice_t));
        }
        v.push_back(c);
    }
    return true;
}

// Allocates fresh arrays on each call, so the caller frees the sample exactly like contours read
// from a file.
void muestra(ep_contornos_t *c)
{
    std::vector<ep_contorno_t> v;
    for (const muestra_t &m : s_muestra) {
        ep_contorno_t k{};
        k.tipo = m.tipo;
        k.numVertices = (int32_t)m.v.size();
        k.vertice = (ep_vertice_t *)mem_calloc(m.v.size(), sizeof(ep_vertice_t));
        for (size_t j = 0; j < m.v.size(); j++) {
            k.vertice[j].x = m.v[j].first;
            k.vertice[j].y = m.v[j].second;
            k.vertice[j].tipo = EP_VERTICE_VIGA;
        }
        v.push_back(k);
    }
    pon_contornos(c, v);
}

}  // namespace

// Frees what the structure holds, not the structure itself, and leaves it empty, so a second call
// does nothing.
void ep_libera_contornos(ep_contornos_t *c)
{
    if (c == NULL) return;
    for (int32_t k = 0; c->contorno != NULL && k < c->numContornos; k++)
        if (c->contorno[k].vertice != NULL) mem_free(c->contorno[k].vertice);
    if (c->contorno != NULL) mem_free(c->contorno);
    c->contorno = NULL;
    c->numContornos = 0;
}

void ep_libera_mediciones(ep_medicion_t *m)
{
    if (m != NULL) mem_free(m);
}

BOOL ep_lee_replanteo(FILE *f, const char *ruta, ep_contornos_t *c1, ep_contornos_t *c2)
{
    lector_t l;
    char buf[4096];
    size_t n;
    while (f != NULL && (n = fread(buf, 1, sizeof buf, f)) > 0) l.t.append(buf, n);
    std::vector<ep_contorno_t> a, b;
    const bool bien = f != NULL && lee_conjunto(l, a) && lee_conjunto(l, b);
    if (!bien) {
        // Emptying both lists is what makes pon_contornos below hand back empty sets after a
        // fault.
        libera_lista(a);
        libera_lista(b);
        di_DlogError("#2572#", 0, ruta != NULL ? ruta : "", l.linea);
    }
    if (c1 != NULL) pon_contornos(c1, a);
    else libera_lista(a);
    if (c2 != NULL) pon_contornos(c2, b);
    else libera_lista(b);
    return bien ? CIERTO : FALSO;
}

// The result speaks of the contours only: it stays CIERTO when no plan file could be made. Without
// a job it returns before touching the output arguments. The second set is handed back but not
// drawn.
BOOL ep_plano_grupo(const char *nombre, const obra_t *obra, double divEscala, int32_t *numMediciones,
                    ep_medicion_t **mediciones, ep_contornos_t *contornos1, ep_contornos_t *contornos2)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    // 1. the sample measurement bars, only with both count and array
    ASERTO_TEXTO((numMediciones == NULL) == (mediciones == NULL), "numMediciones and mediciones together");
    if (numMediciones != NULL && mediciones != NULL) {
        *numMediciones = 3;
        *mediciones = (ep_medicion_t *)mem_calloc(3, sizeof(ep_medicion_t));
        // Bar 1 gets 2, 1, 100, 10, 0, 1, 0 and bar 2 gets 4, 2, 200, 20, 0, 0, 0.
        for (int16_t i = 0; i < 3; i++) {
            const int16_t v[7] = {(int16_t)(2 * i), i, (int16_t)(100 * i), (int16_t)(10 * i), 0, (int16_t)(i % 2), 0};
            memcpy((*mediciones)[i].valor, v, sizeof v);
        }
    }
    // 2. the contours: the setting-out file read through, or the sample
    BOOL bien = CIERTO;
    FILE *f = lc_fopen_si_existe(EP_FICHERO_REPLANTEO, "r");
    if (f != NULL) {
        bien = ep_lee_replanteo(f, EP_FICHERO_REPLANTEO, contornos1, contornos2);
        fclose(f);
    } else {
        if (contornos2 != NULL) *contornos2 = ep_contornos_t{0, NULL};
        if (contornos1 != NULL) muestra(contornos1);
    }
    // 3. the plan file
    const ep_servicios_t *s = ep_servicios();
    char *ruta = s->nombre_fichero_fpl != NULL ? s->nombre_fichero_fpl(nombre, obra) : NULL;
    if (ruta == NULL) {
        ep_no_disponible();
        return bien;
    }
    vplan_salida_t *salida = vplan_crea_salida_fpl(ruta);
    cad_libera(ruta);
    if (salida == NULL) return bien;
    vplan_define_capa(salida, 0, "TCPUMAIN", 2, 7, 0, 0);
    vplan_atributos(salida, VPLAN_NOCAMBIAR, 0, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_NOCAMBIAR);
    // A divisor of zero means no scaling. With 100, the sample's x of 14.0 is drawn at 0.14.
    const double k = divEscala != 0.0 ? divEscala : 1.0;
    if (contornos1 != NULL) {
        for (int32_t c = 0; c < contornos1->numContornos; c++) {
            const ep_contorno_t *ct = &contornos1->contorno[c];
            for (int32_t v = 0; v < ct->numVertices; v++) {
                // The remainder closes the contour: with 8 vertices, vertex 7 joins vertex 0. With
                // none the loop does not run, so there is no division by zero.
                const ep_vertice_t &a = ct->vertice[v], &b = ct->vertice[(v + 1) % ct->numVertices];
                vplan_linea(salida, a.x / k, a.y / k, b.x / k, b.y / k);
            }
        }
    } else {
        vplan_linea(salida, 0.1, 0.1, 0.15, 0.1);
        vplan_linea(salida, 0.15, 0.1, 0.15, 0.15);
        vplan_linea(salida, 0.15, 0.15, 0.1, 0.15);
        vplan_linea(salida, 0.1, 0.15, 0.1, 0.1);
    }
    vplan_cierra_salida(salida);
    return bien;
}

int16_t ep_plano_de_planta(const char *nombre, obra_t *obra, int16_t, int16_t, defplano_planta_t *, double divEscala,
                           int16_t, int16_t, BYTE)
{
    if (obra == NULL || nombre == NULL) return 0;
    // without the path service the hook says "not available" and writes no plot file
    if (ep_servicios()->nombre_fichero_fpl == NULL) {
        ep_no_disponible();
        return 0;
    }
    ep_contornos_t c1 = {0, NULL}, c2 = {0, NULL};
    const BOOL bien = ep_plano_grupo(nombre, obra, divEscala, NULL, NULL, &c1, &c2);
    ep_libera_contornos(&c1);
    ep_libera_contornos(&c2);
    return bien ? 1 : 0;
}

/* ---------------------------------------------------------------- the plans run */

void ep_datos_planos(const obra_t *obra, ep_datos_planos_t *d)
{
    *d = ep_datos_planos_t{};
    d->numGrupos = obra->numGrupos;
    d->numPlantas = obra->numPlantas;
    if (obra->numGrupos > 0) {
        d->numPlantasGrupo = (int32_t *)mem_calloc(obra->numGrupos, sizeof(int32_t));
        d->nombreGrupo = (char **)mem_calloc(obra->numGrupos, sizeof(char *));
        for (uint16_t g = 1; g <= obra->numGrupos; g++) {
            // Groups are numbered from 1 and the arrays from 0, hence g - 1.
            d->numPlantasGrupo[g - 1] = obra->grupo != NULL ? obra->grupo[g - 1].numPlantas : 0;
            d->nombreGrupo[g - 1] = obra_nombre_grupo(obra, g);
        }
    }
    ASERTO_TEXTO(obra->titulo_1 != NULL, "obra->titulo_1 != NULL");
    // The two titles are joined with nothing between them: "CASA" and "NORTE" give "CASANORTE".
    std::string t = obra->titulo_1 != NULL ? obra->titulo_1 : "";
    if (obra->titulo_2 != NULL) t += obra->titulo_2;
    d->titulo = cad_duplica(t.c_str());
    // One entry more than the floors, because index 0 is the foundation: three floors take four
    // names, floor f at index f.
    d->nombrePlanta = (char **)mem_calloc((size_t)obra->numPlantas + 1, sizeof(char *));
    d->nombrePlanta[0] = obra_nombre_cimentacion(obra);
    for (uint16_t f = 1; f <= obra->numPlantas; f++) d->nombrePlanta[f] = obra_nombre_planta(obra, f);
}

// Relies on numGrupos and numPlantas being as ep_datos_planos left them, since they bound the
// loops; the floor loop runs to numPlantas inclusive for the extra foundation name.
void ep_libera_datos_planos(ep_datos_planos_t *d)
{
    for (int32_t g = 0; d->nombreGrupo != NULL && g < d->numGrupos; g++)
        if (d->nombreGrupo[g] != NULL) mem_free(d->nombreGrupo[g]);
    for (int32_t f = 0; d->nombrePlanta != NULL && f <= d->numPlantas; f++)
        if (d->nombrePlanta[f] != NULL) mem_free(d->nombrePlanta[f]);
    if (d->nombreGrupo != NULL) mem_free(d->nombreGrupo);
    if (d->nombrePlanta != NULL) mem_free(d->nombrePlanta);
    if (d->numPlantasGrupo != NULL) mem_free(d->numPlantasGrupo);
    if (d->titulo != NULL) mem_free(d->titulo);
    *d = ep_datos_planos_t{};
}

// Stands in the sheet start and end slots, so those two can be called without a NULL test, unlike
// aceros_predeterminados.
static void nada(void) {}

void ep_ganchos_planos(ep_ganchos_planos_t *g)
{
    g->plano_de_planta = ep_plano_de_planta;
    g->plano_grupo = ep_plano_grupo;
    g->fin = ep_fin_planos;
    g->inicio_hoja = nada;
    g->fin_hoja = nada;
    g->aceros_predeterminados = NULL;
}

void ep_fin_planos(int16_t codigo)
{
    // Must come before exit, which does not return. Callers' frames are not unwound either, so the
    // lists lent by ep_vuelve_de_planos are not freed on this path.
    win_ejecuta_salidas();
    exit(codigo);
}

int16_t ep_vuelve_de_planos(obra_t *obra)
{
    const ep_servicios_t *s = ep_servicios();
    if (s->vuelve_de_planos == NULL || obra == NULL || obra->nombre == NULL) return 0;
    char *ruta = opath_fichero_dat(obra->nombre, NULL);
    // The lists, the hook table and the path last only for the call below; all are gone when this
    // function returns.
    ep_datos_planos_t d;
    ep_datos_planos(obra, &d);
    ep_ganchos_planos_t g;
    ep_ganchos_planos(&g);
    const int16_t r = s->vuelve_de_planos(obra, &d, ruta, &g);
    ep_libera_datos_planos(&d);
    if (ruta != NULL) mem_free(ruta);
    return r;
}
