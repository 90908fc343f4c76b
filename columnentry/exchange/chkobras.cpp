// chkobras.cpp - check scripts (see chkobras.h).
#define MODULO_FUENTE "chkobras (ENTPIL2)"
#include "chkobras.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "ep2menu.h"
#include "fobra.h"
#include "imp_exp.h"
#include "linmens.h"
#include "mensajes.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "obtramo.h"
#include "obcmbtab.h"
#include "piezas.h"
#include "selobra.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

#define TAM_LINEA 2048

namespace {

// The scripts running, by path: a script is not run inside itself.
std::set<std::string> s_en_curso;

struct lector_t {
    FILE *f = NULL;
    std::string ruta;
    uint32_t linea = 0;
    bool error = false;
};

// The next line without its line end and trailing blanks; FALSO at the end
// of the file or for a line too long (the warning said).
bool lee_linea(lector_t *l, std::string *t)
{
    char b[TAM_LINEA + 2];
    if (fgets(b, sizeof b, l->f) == NULL) return false;
    l->linea++;
    size_t n = strlen(b);
    const bool completa = n > 0 && b[n - 1] == '\n';
    if (!completa && !feof(l->f)) {
        aviso_interno("Linea %lu demasiado larga en %s", FALSO, (unsigned long)l->linea, l->ruta.c_str());
        l->error = true;
        return false;
    }
    while (n > 0 && (b[n - 1] == '\n' || b[n - 1] == '\r' || b[n - 1] == ' ' || b[n - 1] == '\t')) b[--n] = '\0';
    *t = b;
    return true;
}

bool chk_espera(lector_t *l, const char *palabra)
{
    std::string t;
    if (!lee_linea(l, &t)) {
        if (!l->error) aviso_interno("Se esperaba %s y se ha leido %s", FALSO, palabra, "");
        l->error = true;
        return false;
    }
    if (t == palabra) return true;
    aviso_interno("Se esperaba %s y se ha leido %s", FALSO, palabra, t.c_str());
    error_interno("ERROR ejecutando script", MODULO_FUENTE, __LINE__);
    l->error = true;
    return false;
}

// The value line of a keyword.
bool argumento(lector_t *l, const char *clave, std::string *valor)
{
    if (!chk_espera(l, clave)) return false;
    if (lee_linea(l, valor)) return true;
    if (!l->error) aviso_interno("Se esperaba %s y se ha leido %s", FALSO, clave, "");
    l->error = true;
    return false;
}

// The value line of a keyword that names a file.  A name with a ".."
// component is refused with a warning naming the script and its line, and
// the script ends: a relative one would reach outside the suite's drive.
bool nombre_fichero(lector_t *l, const char *clave, std::string *valor)
{
    if (!argumento(l, clave, valor)) return false;
    const std::string &v = *valor;
    for (size_t i = 0; i < v.size();) {
        const size_t fin = std::min(v.find_first_of("\\/:", i), v.size());
        if (v.compare(i, fin - i, "..") == 0) {
            aviso_interno("Nombre de fichero %s no admitido en %s, linea %lu", FALSO, v.c_str(), l->ruta.c_str(),
                          (unsigned long)l->linea);
            l->error = true;
            return false;
        }
        i = fin + 1;
    }
    return true;
}

// A 16-bit unsigned number at the start of the value line.
bool numero(lector_t *l, const char *clave, uint16_t *n)
{
    std::string v;
    if (!argumento(l, clave, &v)) return false;
    const char *p = v.c_str();
    while (*p == ' ' || *p == '\t') p++;
    char *fin = NULL;
    errno = 0;
    const unsigned long x = *p >= '0' && *p <= '9' ? strtoul(p, &fin, 10) : 0;
    if (fin == NULL || fin == p || errno != 0 || x > 65535) {
        aviso_interno("Se esperaba %s y se ha leido %s", FALSO, "un numero", v.c_str());
        l->error = true;
        return false;
    }
    *n = (uint16_t)x;
    return true;
}

void crece(chk_lista_obras_t *lista, uint16_t n)
{
    if (n < lista->numObras) return;
    const uint32_t nuevo = (uint32_t)n + 1;
    lista->obra = (obra_t **)mem_realloc(lista->obra, nuevo * sizeof(obra_t *));
    for (uint32_t i = lista->numObras; i < nuevo; i++) lista->obra[i] = NULL;
    lista->numObras = (uint16_t)nuevo;
}

obra_t *nueva_obra(const std::string &nombre)
{
    obra_t *o = (obra_t *)mem_calloc(1, sizeof(obra_t));
    obra_crea(o, CIERTO, FALSO);
    o->nombre = cad_duplica(nombre.c_str());
    return o;
}

obra_t *obra_de(chk_lista_obras_t *lista, uint16_t n)
{
    ASERTO_TEXTO(n < lista->numObras, "numObra < listaObras->numObras");
    if (n >= lista->numObras) return NULL;
    ASERTO_TEXTO(lista->obra[n] != NULL, "listaObras->obra[numObra] != NULL");
    return lista->obra[n];
}

void libera_obra(chk_lista_obras_t *lista, uint16_t n)
{
    if (n >= lista->numObras || lista->obra[n] == NULL) return;
    obra_libera(lista->obra[n]);
    mem_free(lista->obra[n]);
    lista->obra[n] = NULL;
}

std::string ruta_script(const char *fichero)
{
    std::string r = fichero != NULL ? fichero : "";
    const size_t barra = r.find_last_of("\\/:");
    const size_t punto = r.find_last_of('.');
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) r.erase(punto);
    return r + ".SCR";
}

// A real number at the start of the value line.
bool real(lector_t *l, const char *clave, double *x)
{
    std::string v;
    if (!argumento(l, clave, &v)) return false;
    char *fin = NULL;
    const double r = strtod(v.c_str(), &fin);
    if (fin == v.c_str()) {
        aviso_interno("Se esperaba %s y se ha leido %s", FALSO, "un numero", v.c_str());
        l->error = true;
        return false;
    }
    *x = r;
    return true;
}

/* ---------------------------------------------------------------- comparisons */

// The commands' endings of the symmetry kinds 0 to 3.
const char *const SUFIJO_SIMETRIA[4] = {"", " SIMETRIA X", " SIMETRIA Y", " SIMETRIA XY"};

std::string sin_blancos(std::string t)
{
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    return t;
}

// The column of exactly that reference, first match (-1 when none).
int chk_busca_pilar(const obra_t *o, const std::string &ref)
{
    for (uint16_t i = 0; i < o->numPilares; i++)
        if (o->pilar[i].ref != NULL && ref == o->pilar[i].ref) return i;
    return -1;
}

const char *ref_de(const obra_t *o, int i) { return o->pilar[i].ref != NULL ? o->pilar[i].ref : ""; }

// The centre of column i's section at its first floor.
void centro_arranque(const obra_t *o, int i, double *x, double *y)
{
    *x = *y = 0.0;
    const pilar_t *p = &o->pilar[i];
    if (p->numPlantas > 0) obra_centro_pilar_planta(o, (uint16_t)i, p->primeraPlanta, x, y);
}

// The first column, in column order, of the smallest squared distance of
// its starting centre to (x, y), when that distance is at most 0.0001.
int chk_pilar_mas_proximo(const obra_t *o, double x, double y)
{
    int mejor = -1;
    double d_mejor = 0.0;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        double cx, cy;
        centro_arranque(o, i, &cx, &cy);
        const double d = (cx - x) * (cx - x) + (cy - y) * (cy - y);
        if (mejor < 0 || d < d_mejor) {
            mejor = i;
            d_mejor = d;
        }
    }
    return mejor >= 0 && d_mejor <= 0.0001 ? mejor : -1;
}

// The pieces of the two columns' first floors, the first difference said.
void chk_compara_secciones(const obra_t *o1, int i, const obra_t *o2, int j)
{
    const pilar_t *p = &o1->pilar[i], *q = &o2->pilar[j];
    if (p->numPlantas == 0 || q->numPlantas == 0) return;
    const descpiez_t *a = p->planta[0].pieza, *b = q->planta[0].pieza;
    const char *r1 = ref_de(o1, i), *r2 = ref_de(o2, j);
    const int t = descpiez_tipo(a);
    if (t != descpiez_tipo(b)) {
        aviso_interno("El tipo de pilar en arranque es diferente en %s y %s", FALSO, r1, r2);
    } else if (t == DESCPIEZ_HORMIGON_RECTANGULAR) {
        if (descpiez_hdim_x(a) != descpiez_hdim_x(b))
            aviso_interno("La dimension X en arranque es diferente en %s y %s", FALSO, r1, r2);
        else if (descpiez_hdim_y(a) != descpiez_hdim_y(b))
            aviso_interno("La dimension Y en arranque es diferente en %s y %s", FALSO, r1, r2);
    } else if (t == DESCPIEZ_HORMIGON_CIRCULAR) {
        if (descpiez_hdiam(a) != descpiez_hdiam(b))
            aviso_interno("El diametro en arranque es diferente en %s y %s", FALSO, r1, r2);
    } else if (!descpiez_iguales(a, b)) {
        // steel: the member, then its transposition
        if (descpiez_traspuesta(a) != descpiez_traspuesta(b))
            aviso_interno("El valor de traspuesto en arranque es diferente en %s y %s", FALSO, r1, r2);
        else
            aviso_interno("La pieza en arranque es diferente en %s y %s", FALSO, r1, r2);
    }
}

/* ------------------------------------------------------------- the forces */

// The job's column force file, opened through the columns' library; NULL
// when the program has no such library (said "not available" once a
// command: *dicho) or when the job has no force file (a failed check: the
// forces are not compared, the script goes on).
FILE *abre_esfuerzos(const obra_t *o, bool *dicho)
{
    const ep_servicios_t *s = ep_servicios();
    if (s->abre_esfuerzos_pilares == NULL || s->esfuerzos_punto_pilar == NULL) {
        if (!*dicho) ep_no_disponible();
        *dicho = true;
        return NULL;
    }
    FILE *f = s->abre_esfuerzos_pilares(o->nombre);
    if (f == NULL)
        aviso_interno("La obra %s no tiene fichero de esfuerzos de pilares: no se comparan sus esfuerzos", FALSO,
                      o->nombre != NULL ? o->nombre : "");
    return f;
}

void cierra_esfuerzos(FILE *f)
{
    if (f != NULL) lc_fclose(f);
}

// One set of the six start values as the reader hands them back.
struct esf6_t {
    double N, Mx, My, Qx, Qy, T;
};

// The start values of every frontal load case of column i (its span inside
// the initial group when it has one, else the first span of its first
// floor; the span's first force point), in the solver's order N, Qy, -Qx,
// T, Mx, My a case, as the combination tables take them.
std::vector<double> valores_arranque(const obra_t *o, int i, FILE *f)
{
    const datosCalc_t *d = o->datosCalc;
    const uint16_t F = obcmb_numHipFrontTotal(d);
    std::vector<double> v((size_t)F * 6 + 6, 0.0);
    const calc_tramo_t *c = obtramo_calculo(&o->pilar[i], 0);
    ASERTO_TEXTO(c != NULL, "el pilar tiene datos de calculo en arranque");
    if (c == NULL || f == NULL) return v;
    const ep_servicios_t *s = ep_servicios();
    for (uint16_t h = 0; h < F; h++) {
        esf6_t e{};
        s->esfuerzos_punto_pilar(c->posEsfuerzos, 0, h, 1.0, c->numPuntosEsf, F, &e.N, &e.Mx, &e.My, &e.Qx, &e.Qy,
                                 &e.T, f);
        double *w = &v[(size_t)h * 6];
        w[0] = e.N, w[1] = e.Qy, w[2] = -e.Qx, w[3] = e.T, w[4] = e.Mx, w[5] = e.My;
    }
    return v;
}

esf6_t de_solver(const double *w) { return {w[0], w[4], w[5], -w[2], w[1], w[3]}; }

// The value sets of real hypothesis h: a static one its frontal case times
// its coefficient; a dynamic one the six sets of its modal combination
// alone (coefficient 1 on h).
std::vector<esf6_t> sets_hipotesis(const obra_t *o, uint16_t h, const std::vector<double> &v)
{
    const datosCalc_t *d = o->datosCalc;
    BOOL dinamica = FALSO;
    uint16_t x = 0;
    obcmb_hip_est_o_din(d, h, &dinamica, &x);
    std::vector<esf6_t> r;
    if (!dinamica) {
        const uint16_t caso = d->indiceH[x];
        const double coef = d->coefH[x];
        esf6_t e = de_solver(&v[(size_t)caso * 6]);
        for (double *c : {&e.N, &e.Mx, &e.My, &e.Qx, &e.Qy, &e.T}) *c *= coef;
        r.push_back(e);
        return r;
    }
    const uint16_t total = obcmb_numHipRealTotal(d);
    CoefsComb t = {};
    t.numero = 1;
    t.numHipTotal = total;
    t.coef = (double *)mem_calloc(total, sizeof(double));
    t.coef[h] = 1.0;
    double m[6][6];
    const uint16_t n = obcmb_esf6_combinacion(m, NULL, d, o->sismo, &t, 0, v.data());
    for (uint16_t k = 0; k < n; k++) r.push_back(de_solver(m[k]));
    obcmb_libera_coefs_comb(&t);
    return r;
}

// The direction of the horizontal action of real hypothesis h: 0 none, 1
// in x, 2 in y.
int accion_horizontal(const obra_t *o, uint16_t h)
{
    uint16_t k = 0;
    const int naturaleza = obcmb_naturaleza_hipotesis(o->datosCalc, h, &k);
    if (naturaleza == 3) {
        // every wind hypothesis of the first one's frontal case acts in x
        // (wind in x gives one or two hypotheses on one case)
        const datosCalc_t *d = o->datosCalc;
        const uint16_t primera = (uint16_t)(d->numTipos[0] + d->numTipos[1]);
        return o->viento.viento_x && d->indiceH[primera + k] == d->indiceH[primera] ? 1 : 2;
    }
    if (naturaleza == 4) return k < sismocal_num_hip_x(o->sismo) ? 1 : 2;
    return 0;
}

// The sign factors A (axial), B (moment and shear X), C (moment and shear
// Y) and D (torsion) of a symmetry kind and an action (0 none, 1 x, 2 y).
void factores_signo(int simetria, int accion, double f[4])
{
    static const double TABLA[4][3][4] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {{1, 1, -1, -1}, {1, 1, -1, -1}, {-1, -1, 1, 1}},
        {{1, -1, 1, -1}, {-1, 1, -1, 1}, {1, -1, 1, -1}},
        {{1, -1, -1, 0}, {-1, 1, 0, 0}, {-1, 0, 1, 0}},
    };
    for (int k = 0; k < 4; k++) f[k] = TABLA[simetria][accion][k];
}

// The frontal cases of the hypotheses of a nature (0..4) share one another
// in this pattern: for each pair, whether they are the same case.
std::vector<bool> patron_casos(const datosCalc_t *d, int naturaleza)
{
    uint16_t desde = 0;
    for (int k = 0; k < naturaleza; k++) desde = (uint16_t)(desde + d->numTipos[k]);
    const uint16_t n = d->numTipos[naturaleza];
    std::vector<bool> p;
    for (uint16_t a = 0; a < n; a++)
        for (uint16_t b = (uint16_t)(a + 1); b < n; b++)
            p.push_back(d->indiceH[desde + a] == d->indiceH[desde + b]);
    return p;
}

// Whether the wind hypotheses of the job fit the symmetry kind.
bool viento_cabe(const obra_t *o, int simetria)
{
    const uint16_t n = o->datosCalc->numTipos[2];
    const BOOL x = o->viento.viento_x, y = o->viento.viento_y;
    if (o->viento.viento == VNT_NINGUNO || (!x && !y)) return n == 0;
    if (x && y) return simetria == 3 ? n == 4 : n == 3 || n == 4;
    if (x) return simetria == 1 ? n == 1 || n == 2 : n == 2;
    return simetria == 2 ? n == 1 || n == 2 : n == 2;
}

bool tiene_sismo(const obra_t *o) { return o->sismo != NULL && sismocal_hay_sismo_automatico(o->sismo); }

// The preconditions of a comparison of forces; FALSO after a failed check.
bool comparables(const obra_t *o1, int i, const obra_t *o2, int j, int s)
{
    bool bien = true;
    auto exige = [&](bool c, const char *texto) {
        if (!c) ASERTO_TEXTO(false, texto);
        bien = bien && c;
    };
    exige(s == 0 || o1 == o2, "simetria == 0 || obra1 == obra2");
    exige(o1->pilar[i].numPlantas > 0 && o2->pilar[j].numPlantas > 0, "los pilares tienen plantas");
    const datosCalc_t *d1 = o1->datosCalc, *d2 = o2->datosCalc;
    exige(d1 != NULL && d2 != NULL, "datosCalc != NULL");
    if (!bien) return false;
    exige(d1->numHipotesisRealEstaticas == d2->numHipotesisRealEstaticas &&
              d1->numDireccionesDinamicas == d2->numDireccionesDinamicas &&
              d1->numHipotesisDinamDireccion == d2->numHipotesisDinamDireccion &&
              memcmp(d1->numTipos, d2->numTipos, sizeof d1->numTipos) == 0,
          "las obras tienen las mismas hipotesis");
    exige(o1->viento.viento == o2->viento.viento, "obra1->viento.viento == obra2->viento.viento");
    if (o1->viento.viento == VNT_NINGUNO) {
        exige(d1->numTipos[2] == 0, "sin viento no hay hipotesis de viento");
    } else {
        exige(o1->viento.viento_x == o2->viento.viento_x && o1->viento.viento_y == o2->viento.viento_y,
              "viento_x y viento_y iguales");
        exige(patron_casos(d1, 2) == patron_casos(d2, 2), "las hipotesis de viento comparten casos por igual");
    }
    const bool s1 = tiene_sismo(o1), s2 = tiene_sismo(o2);
    exige(s1 == s2, "las dos obras con sismo automatico o ninguna");
    const uint16_t sis1 = (uint16_t)(d1->numTipos[3] + obcmb_numHipRealDinamicas(d1));
    const uint16_t sis2 = (uint16_t)(d2->numTipos[3] + obcmb_numHipRealDinamicas(d2));
    if (!s1) {
        exige(sis1 == 0, "sin sismo no hay hipotesis de sismo");
    } else {
        exige(sis1 > 0 && sis2 > 0, "hipotesis de sismo en las dos obras");
        exige(patron_casos(d1, 3) == patron_casos(d2, 3), "las hipotesis de sismo comparten casos por igual");
    }
    if (s != 0) {
        exige(viento_cabe(o1, s), "las hipotesis de viento caben en la simetria");
        // the seismic hypotheses laid out as the record gives them, so that
        // those in x are told from those in y
        if (s1) exige(sismocal_comprueba_simetria(o1->sismo, d1) != 0, "sismo de la simetria");
    }
    return bien;
}

// The starting forces of column i of job 1 and column j of job 2 under
// symmetry kind s (0 none, 1 x, 2 y, 3 both): every value set of every
// real hypothesis, the first value off by more than 1e-5 said.
void chk_compara_esfuerzos(const obra_t *o1, int i, FILE *f1, const obra_t *o2, int j, FILE *f2, int s)
{
    if (!comparables(o1, i, o2, j, s) || f1 == NULL || f2 == NULL) return;
    const std::vector<double> v1 = valores_arranque(o1, i, f1), v2 = valores_arranque(o2, j, f2);
    const char *r1 = ref_de(o1, i), *r2 = ref_de(o2, j);
    const uint16_t total = obcmb_numHipRealTotal(o1->datosCalc);
    for (uint16_t h = 0; h < total; h++) {
        const std::vector<esf6_t> a = sets_hipotesis(o1, h, v1), b = sets_hipotesis(o2, h, v2);
        double fs[4];
        factores_signo(s, accion_horizontal(o1, h), fs);
        for (size_t k = 0; k < a.size() && k < b.size(); k++) {
            const struct {
                double d;
                const char *texto;
            } DIFS[6] = {
                {fabs(fs[0] * a[k].N - b[k].N), "El axil en arranque es diferente en %s y %s para la hipotesis %d"},
                {fabs(fs[1] * a[k].Mx - b[k].Mx), "El momento X en arranque es diferente en %s y %s para la hipotesis %d"},
                {fabs(fs[2] * a[k].My - b[k].My), "El momento Y en arranque es diferente en %s y %s para la hipotesis %d"},
                {fabs(fs[1] * a[k].Qx - b[k].Qx), "El cortante X en arranque es diferente en %s y %s para la hipotesis %d"},
                {fabs(fs[2] * a[k].Qy - b[k].Qy), "El cortante Y en arranque es diferente en %s y %s para la hipotesis %d"},
                {fabs(fs[3] * a[k].T - b[k].T), "El torsor X en arranque es diferente en %s y %s para la hipotesis %d"},
            };
            for (const auto &e : DIFS)
                if (e.d > 1e-5) {
                    aviso_interno(e.texto, FALSO, r1, r2, (int)h);
                    return;
                }
        }
    }
}

// The resultant at the column starts of static hypothesis h against the
// script's six values (tolerance 0.01 each).
void chk_comprueba_valores(obra_t *o, uint16_t h, const double esperado[6], bool *dicho)
{
    ASERTO_TEXTO(o->calculada, "obra->calculada");
    const datosCalc_t *d = o->datosCalc;
    ASERTO_PUNTERO(d);
    if (!o->calculada || d == NULL) return;
    ASERTO_TEXTO(h < obcmb_numHipRealTotal(d), "hipotesis < numero de hipotesis reales");
    if (h >= obcmb_numHipRealTotal(d)) return;
    BOOL dinamica = FALSO;
    uint16_t x = 0;
    obcmb_hip_est_o_din(d, h, &dinamica, &x);
    ASERTO_TEXTO(!dinamica, "la hipotesis es estatica");
    if (dinamica) return;
    FILE *f = abre_esfuerzos(o, dicho);
    if (f == NULL) return;
    const uint16_t F = obcmb_numHipFrontTotal(d);
    const ep_servicios_t *s = ep_servicios();
    double suma[6] = {0, 0, 0, 0, 0, 0};   // FX, FY, FZ, MX, MY, MZ
    for (uint16_t i = 0; i < o->numPilares; i++) {
        const pilar_t *p = &o->pilar[i];
        if (p->gpi != 0 && p->cimentacion_o_apeo != 'C') {
            ASERTO_TEXTO(p->cimentacion_o_apeo == 'A', "pilar->cimentacion_o_apeo == 'A'");
            continue;
        }
        const calc_tramo_t *c = obtramo_calculo(p, 0);
        ASERTO_TEXTO(c != NULL, "el pilar tiene datos de calculo en arranque");
        if (c == NULL) continue;
        double px, py;
        centro_arranque(o, i, &px, &py);
        const double z = obra_cota_grupo(o, p->gpi);
        esf6_t e{};
        s->esfuerzos_punto_pilar(c->posEsfuerzos, 0, d->indiceH[x], d->coefH[x], c->numPuntosEsf, F, &e.N, &e.Mx,
                                 &e.My, &e.Qx, &e.Qy, &e.T, f);
        const double ca = cos(p->giro), sa = sin(p->giro);
        const double fx = -e.Qx * ca - e.Qy * sa, fy = -e.Qx * sa + e.Qy * ca, fz = -e.N;
        suma[0] += fx;
        suma[1] += fy;
        suma[2] += fz;
        suma[3] += fz * py - fy * z + e.My;
        suma[4] += fx * z - fz * px - e.Mx;
        suma[5] += fy * px - fx * py + e.T;
    }
    cierra_esfuerzos(f);
    static const char *const AVISO[6] = {
        "La FX a comprobar (%g) es diferente de la real (%g)", "La FY a comprobar (%g) es diferente de la real (%g)",
        "La FZ a comprobar (%g) es diferente de la real (%g)", "La MX a comprobar (%g) es diferente de la real (%g)",
        "La MY a comprobar (%g) es diferente de la real (%g)", "La MZ a comprobar (%g) es diferente de la real (%g)"};
    for (int k = 0; k < 6; k++)
        if (fabs(esperado[k] - suma[k]) > 0.01) aviso_interno(AVISO[k], FALSO, esperado[k], suma[k]);
}

void compara_dos_obras(obra_t *o1, uint16_t n1, obra_t *o2, uint16_t n2)
{
    ASERTO_TEXTO(o1->calculada && o2->calculada, "obra1->calculada && obra2->calculada");
    const datosCalc_t *d1 = o1->datosCalc, *d2 = o2->datosCalc;
    if (!o1->calculada || !o2->calculada || d1 == NULL || d2 == NULL) return;
    // the hypothesis structures, the first difference ending the command
    const struct {
        uint16_t a, b;
        const char *texto;
    } ESTRUCTURA[4] = {
        {d1->numHipotesisRealEstaticas, d2->numHipotesisRealEstaticas,
         "El numero de hipotesis estaticas es distinto en las obras %d y %d"},
        {d1->numDireccionesDinamicas, d2->numDireccionesDinamicas,
         "El numero de direcciones dinamicas es distinto en las obras %d y %d"},
        {d1->numHipotesisDinamDireccion, d2->numHipotesisDinamDireccion,
         "El numero de hipotesis dinamicas por direccion es distinto en las obras %d y %d"},
        {d1->numModos, d2->numModos, "El numero de modos es distinto en las obras %d y %d"},
    };
    for (const auto &e : ESTRUCTURA)
        if (e.a != e.b) {
            aviso_interno(e.texto, FALSO, (int)n1, (int)n2);
            return;
        }
    bool dicho = false;
    FILE *f1 = abre_esfuerzos(o1, &dicho);
    FILE *f2 = f1 != NULL ? abre_esfuerzos(o2, &dicho) : NULL;
    for (uint16_t i = 0; i < o1->numPilares; i++) {
        const int j = chk_busca_pilar(o2, ref_de(o1, i));
        if (j < 0) {
            aviso_interno("No se encuentra el pilar %s en la obra %s", FALSO, ref_de(o1, i),
                          o2->nombre != NULL ? o2->nombre : "");
            continue;
        }
        chk_compara_secciones(o1, i, o2, j);
        chk_compara_esfuerzos(o1, i, f1, o2, j, f2, 0);
    }
    cierra_esfuerzos(f1);
    cierra_esfuerzos(f2);
}

void compara_dos_pilares(obra_t *o, const std::string &r1, const std::string &r2, int simetria)
{
    const int i = chk_busca_pilar(o, r1), j = chk_busca_pilar(o, r2);
    const char *nombre = o->nombre != NULL ? o->nombre : "";
    if (i < 0) aviso_interno("No se encuentra el pilar %s en la obra %s", FALSO, r1.c_str(), nombre);
    if (j < 0) aviso_interno("No se encuentra el pilar %s en la obra %s", FALSO, r2.c_str(), nombre);
    if (i < 0 || j < 0) return;
    bool dicho = false;
    FILE *f = abre_esfuerzos(o, &dicho);
    chk_compara_secciones(o, i, o, j);
    chk_compara_esfuerzos(o, i, f, o, j, f, simetria);
    cierra_esfuerzos(f);
}

// Each column against its mirror: kind 1 in x (y <= yc), 2 in y (x <= xc),
// 3 both (x <= xc and y <= yc: the mirrors in y, in x, then both).
void chk_compara_simetria_obra(obra_t *o, int simetria)
{
    if (o->numPilares == 0) return;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        double x, y;
        centro_arranque(o, i, &x, &y);
        if (i == 0 || x < x0) x0 = x;
        if (i == 0 || x > x1) x1 = x;
        if (i == 0 || y < y0) y0 = y;
        if (i == 0 || y > y1) y1 = y;
    }
    const double xc = (x0 + x1) / 2.0, yc = (y0 + y1) / 2.0;
    bool dicho = false;
    FILE *f = abre_esfuerzos(o, &dicho);
    auto compara = [&](int i, double x, double y, int kind, const char *falta) {
        const int j = chk_pilar_mas_proximo(o, x, y);
        if (j < 0) {
            aviso_interno(falta, FALSO, ref_de(o, i));
            return;
        }
        chk_compara_secciones(o, i, o, j);
        chk_compara_esfuerzos(o, i, f, o, j, f, kind);
    };
    const char *EN_X = "No se encuentra el pilar simetrico en X a %s";
    const char *EN_Y = "No se encuentra el pilar simetrico en Y a %s";
    const char *EN_XY = "No se encuentra el pilar simetrico en XY a %s";
    for (uint16_t i = 0; i < o->numPilares; i++) {
        double x, y;
        centro_arranque(o, i, &x, &y);
        if (simetria == 1 && y <= yc) compara(i, x, 2 * yc - y, 1, EN_X);
        if (simetria == 2 && x <= xc) compara(i, 2 * xc - x, y, 2, EN_Y);
        if (simetria == 3 && x <= xc && y <= yc) {
            compara(i, 2 * xc - x, y, 2, EN_Y);
            compara(i, x, 2 * yc - y, 1, EN_X);
            compara(i, 2 * xc - x, 2 * yc - y, 3, EN_XY);
        }
    }
    cierra_esfuerzos(f);
}

// The hypothesis counts of the job against the script's: self-weight,
// live load, wind, seismic, snow, dynamic hypotheses and modes.
void chk_numero_hipotesis(const obra_t *o, const uint16_t v[7])
{
    const datosCalc_t *d = o->datosCalc;
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    unsigned suma = 0;
    for (int k = 0; k < 5; k++) suma += d->numTipos[k];
    ASERTO_TEXTO(d->numHipotesisRealEstaticas == suma, "numHipotesisRealEstaticas == suma de numTipos");
    ASERTO_TEXTO(d->numHipotesisFrontEstaticas <= d->numHipotesisRealEstaticas,
                 "numHipotesisFrontEstaticas <= numHipotesisRealEstaticas");
    ASERTO_TEXTO(v[0] == d->numTipos[0], "numPesoPropio == numTipos[0]");
    ASERTO_TEXTO(v[1] == d->numTipos[1], "numSobrecarga == numTipos[1]");
    ASERTO_TEXTO(v[2] == d->numTipos[2], "numViento == numTipos[2]");
    ASERTO_TEXTO(v[3] == d->numTipos[3], "numSismo == numTipos[3]");
    ASERTO_TEXTO(v[4] == d->numTipos[4], "numNieve == numTipos[4]");
    ASERTO_TEXTO(v[5] == obcmb_numHipRealDinamicas(d), "numDinamicas == obcmb_numHipRealDinamicas");
    ASERTO_TEXTO(v[6] == d->numModos, "numModos == numModos");
}

bool comando(lector_t *l, const std::string &c, chk_lista_obras_t *lista)
{
    uint16_t n = 0;
    std::string nombre;
    if (c == "LEE OBRA") {
        if (!numero(l, "OBRA", &n) || !nombre_fichero(l, "NOMBRE", &nombre)) return false;
        crece(lista, n);
        ASERTO_TEXTO(lista->obra[n] == NULL, "listaObras->obra[numObra] == NULL");
        if (lista->obra[n] != NULL) return false;
        obra_t *o = nueva_obra(nombre);
        const int leida = selobra_lee_obra(o, NULL, NULL);
        if (leida != SELOBRA_LEIDA) {
            obra_libera(o);
            mem_free(o);
            // a refused job (said) leaves its slot empty and ends the script
            if (leida == SELOBRA_REHUSADA) return false;
            aviso_interno_y_salir(4, "La obra %s no existe\n", FALSO, nombre.c_str());
        }
        lista->obra[n] = o;
        return true;
    }
    if (c == "IMPORTA OBRA") {
        if (!numero(l, "OBRA", &n) || !nombre_fichero(l, "NOMBRE", &nombre)) return false;
        crece(lista, n);
        if (lista->obra[n] == NULL) lista->obra[n] = nueva_obra(nombre);
        if (!imp_exp_importa(lista->obra[n], nombre.c_str())) aviso_interno_y_salir(4, "#1754#", FALSO, nombre.c_str());
        return true;
    }
    if (c == "EXPORTA OBRA") {
        if (!numero(l, "OBRA", &n) || !nombre_fichero(l, "NOMBRE", &nombre)) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        if (!imp_exp_exportable(o)) aviso_interno_y_salir(4, "#1753#", FALSO);
        imp_exp_exporta(o, nombre.c_str());
        return true;
    }
    if (c == "LIBERA OBRA") {
        if (!numero(l, "OBRA", &n)) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        // the materials of the job's codes current before it is freed
        // (another job of the list may have made others current)
        selobra_carga_materiales(o);
        libera_obra(lista, n);
        while (lista->numObras > 0 && lista->obra[lista->numObras - 1] == NULL) lista->numObras--;
        if (lista->numObras == 0) {
            mem_free(lista->obra);
            lista->obra = NULL;
        }
        return true;
    }
    if (c == "SYSTEM") {
        if (!argumento(l, "COMANDO", &nombre)) return false;
        fflush(NULL);
        const int r = std::system(nombre.c_str());
        if (r == -1) aviso_interno_y_salir(4, "%s: %s", FALSO, nombre.c_str(), strerror(errno));
        return true;
    }
    if (c == "EJECUTA SCRIPT") {
        if (!nombre_fichero(l, "NOMBRE", &nombre)) return false;
        if (s_en_curso.count(ruta_script(nombre.c_str()))) {
            aviso_interno("El script %s ya se esta ejecutando", FALSO, ruta_script(nombre.c_str()).c_str());
            return true;
        }
        chk_lee_script(nombre.c_str(), lista);
        return true;
    }
    if (c == "COMPARA ARRANQUES DOS OBRAS") {
        uint16_t n2 = 0;
        if (!numero(l, "OBRA 1", &n) || !numero(l, "OBRA 2", &n2)) return false;
        obra_t *o1 = obra_de(lista, n), *o2 = obra_de(lista, n2);
        if (o1 == NULL || o2 == NULL) return false;
        compara_dos_obras(o1, n, o2, n2);
        return true;
    }
    for (int s = 0; s < 4; s++) {
        if (c != std::string("COMPARA ARRANQUES DOS PILARES") + SUFIJO_SIMETRIA[s]) continue;
        std::string r1, r2;
        if (!numero(l, "OBRA", &n) || !argumento(l, "REF 1", &r1) || !argumento(l, "REF 2", &r2)) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        compara_dos_pilares(o, sin_blancos(r1), sin_blancos(r2), s);
        return true;
    }
    for (int s = 1; s < 4; s++) {
        if (c != std::string("COMPARA ARRANQUES OBRA") + SUFIJO_SIMETRIA[s]) continue;
        if (!numero(l, "OBRA", &n)) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        chk_compara_simetria_obra(o, s);
        return true;
    }
    if (c == "COMPRUEBA VALORES ESFUERZOS ARRANQUES OBRA") {
        static const char *const CLAVES[6] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
        uint16_t h = 0;
        double v[6] = {0, 0, 0, 0, 0, 0};
        if (!numero(l, "OBRA", &n) || !numero(l, "HIPOTESIS", &h)) return false;
        for (int k = 0; k < 6; k++)
            if (!real(l, CLAVES[k], &v[k])) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        bool dicho = false;
        chk_comprueba_valores(o, h, v, &dicho);
        return true;
    }
    if (c == "NUMERO HIPOTESIS") {
        static const char *const CLAVES[7] = {"PESO PROPIO", "SOBRECARGA", "VIENTO", "SISMO", "NIEVE", "DINAMICAS",
                                               "MODOS"};
        uint16_t v[7] = {0};
        if (!numero(l, "OBRA", &n)) return false;
        for (int k = 0; k < 7; k++)
            if (!numero(l, CLAVES[k], &v[k])) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        chk_numero_hipotesis(o, v);
        return true;
    }
    aviso_interno("Comando desconocido: %s", FALSO, c.c_str());
    return false;
}

}  // namespace

BOOL chk_lee_script(const char *fichero, chk_lista_obras_t *lista)
{
    lector_t l;
    l.ruta = ruta_script(fichero);
    lm_Mensaje("%s", l.ruta.c_str());
    l.f = lc_fopen_si_existe(l.ruta.c_str(), "rb");
    ASERTO_TEXTO(l.f != NULL, "existe el script");
    if (l.f == NULL) return FALSO;
    s_en_curso.insert(l.ruta);
    BOOL bien = FALSO;
    std::string t;
    while (lee_linea(&l, &t)) {
        lm_Mensaje("%s", t.c_str());
        if (t == "FIN") {
            bien = CIERTO;
            break;
        }
        if (t.size() > 3 && t.compare(0, 3, "REM") == 0) continue;
        if (!comando(&l, t, lista) || !chk_espera(&l, "*")) break;
    }
    fclose(l.f);
    s_en_curso.erase(l.ruta);
    return bien;
}

void chk_libera_lista(chk_lista_obras_t *lista)
{
    for (uint16_t i = 0; i < lista->numObras; i++) libera_obra(lista, i);
    if (lista->obra != NULL) mem_free(lista->obra);
    lista->obra = NULL;
    lista->numObras = 0;
}

void chk_ejecuta_script(const char *fichero)
{
    lm_MensajeColor("", 7, 15);
    chk_lista_obras_t lista = {0, NULL};
    chk_lee_script(fichero, &lista);
    chk_libera_lista(&lista);
    met_fin_mensaje();
}

void chk_ejecuta_script_obra(obra_t *, const char *fichero) { chk_ejecuta_script(fichero); }

void chk_registra_servicios(void)
{
    ep_servicios_t s = *ep_servicios();
    s.ejecuta_script = chk_ejecuta_script_obra;
    ep_registra_servicios(&s);
}
