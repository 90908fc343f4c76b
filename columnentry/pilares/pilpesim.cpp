// pilpesim.cpp - reading and freeing the worst-case sets of a span, and
// the envelope the column step builds and writes them with (see
// pilpesim.h).
#define MODULO_FUENTE "pilpesim (PILARES)"

#include "pilpesim.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "veassert.h"
#include "velkmatr.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Bytes left in the file from the current position.
// The size comes from the file itself where it can, so that the stream's
// buffer is kept (a seek to the end throws it away).
static int64_t bytes_restantes(FILE *fichero)
{
    const int32_t actual = lc_ftell(fichero);
    struct stat st;
    if (fstat(fileno(fichero), &st) == 0 && S_ISREG(st.st_mode)) return (int64_t)st.st_size - actual;
    lc_fseek(fichero, 0, SEEK_END);
    const int32_t fin = lc_ftell(fichero);
    lc_fseek(fichero, actual, SEEK_SET);
    return (int64_t)fin - actual;
}

// Bumped by every change of any envelope's lists in this thread: the
// index below is good while it has not moved.
static thread_local uint64_t s_cambios = 0;

static void vacia(pesimos_t *p)
{
    s_cambios++;
    *p = pesimos_t{};
    p->vertices.numero = 0;
    p->vertices.lista = NULL;
    p->aristas.numero = 0;
    p->aristas.lista = NULL;
    p->triangulos.numero = 0;
    p->triangulos.lista = NULL;
}

static void rechaza(FILE *fichero, uint32_t n)
{
    aviso_interno("El fichero de p\x82simos %s termina dentro de un conjunto de %u v\x82rtices", FALSO,
                  vio_nombre_fichero(fichero, NULL), (unsigned)n);
}

BOOL pilpesim_lee(pesimos_t *pesimos, FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    if (pesimos != NULL) vacia(pesimos);
    const int64_t quedan = bytes_restantes(fichero);
    if (quedan < 2) {
        rechaza(fichero, 0);
        return FALSO;
    }
    uint16_t n = 0;
    lc_fread(&n, 2, 1, fichero, MODULO_FUENTE, __LINE__);
    if ((int64_t)n * 24 > quedan - 2) {
        lc_fseek(fichero, -2, SEEK_CUR);
        rechaza(fichero, n);
        return FALSO;
    }
    if (pesimos == NULL) {
        lc_fseek(fichero, (int32_t)n * 24, SEEK_CUR);
        return CIERTO;
    }
    pesimos->vertices.numero = n;
    pesimos->vertices.capacidad = n;
    pesimos->vertices.lista = n > 0 ? (vertice_pesimo_t *)mem_calloc(n, sizeof(vertice_pesimo_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        double v[3];
        lc_fread_doubles(3, v, fichero);
        pesimos->vertices.lista[i] = {1.0, v[0], v[1], v[2]};
    }
    return CIERTO;
}

void pilpesim_libera(pesimos_t *pesimos)
{
    ASERTO_PUNTERO(pesimos);
    if (pesimos == NULL) return;
    // an empty list must have no array
    if (pesimos->vertices.numero == 0) ASERTO(pesimos->vertices.lista == NULL);
    if (pesimos->aristas.numero == 0) ASERTO(pesimos->aristas.lista == NULL);
    if (pesimos->triangulos.numero == 0) ASERTO(pesimos->triangulos.lista == NULL);
    if (pesimos->vertices.lista != NULL) mem_free(pesimos->vertices.lista);
    if (pesimos->aristas.lista != NULL) mem_free(pesimos->aristas.lista);
    if (pesimos->triangulos.lista != NULL) mem_free(pesimos->triangulos.lista);
    vacia(pesimos);
}

// ==== the envelope builder
//
// Directions are handled in the stored order (s1, s2, s3) = (c3, c1, c2)/r:
// a cyclic permutation of (c1, c2, c3), so determinants, cross and dot
// products are the same in either order.

#define RADIO_INICIAL 1e-6
#define RADIO_ESCRITO 2e-6
#define ALINEADO_CRUZ2 0.00014143      // |u x u'|^2 below it: the same direction
#define CERCA_ARISTA 0.005             // |det(u, ua, ub)| <= it x |ua x ub|: on the edge
#define OREJA_MINIMA 5e-8              // mixed product of an ear
#define DENTRO_OREJA -1e-9             // a ring vertex inside an ear's cone
#define NINGUNO UINT32_MAX

typedef struct {
    double x, y, z;
} v3_t;

static v3_t v3(double x, double y, double z) { return v3_t{x, y, z}; }
static v3_t resta(v3_t a, v3_t b) { return v3(a.x - b.x, a.y - b.y, a.z - b.z); }
static v3_t escala_v(v3_t a, double f) { return v3(a.x * f, a.y * f, a.z * f); }
static double punto(v3_t a, v3_t b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
static v3_t cruz(v3_t a, v3_t b) { return v3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x); }

static double det3(v3_t a, v3_t b, v3_t c)
{
    double t[6] = {a.x * b.y * c.z, -a.x * b.z * c.y, -a.y * b.x * c.z,
                   a.y * b.z * c.x, a.z * b.x * c.y,  -a.z * b.y * c.x};
    return vmatr_suma_ordenada(6, t);
}

// A stand-in for det3(a, b, c) in a comparison with umbral: the plain sum
// of det3's own terms where it lies so far from umbral that the ordered sum
// lies on the same side (both are within 6e-16 of the sum of the terms'
// magnitudes from the exact value), det3 itself otherwise.  So any
// comparison with umbral answers as det3 would.
static double det3_frente(v3_t a, v3_t b, v3_t c, double umbral)
{
    double t[6] = {a.x * b.y * c.z, -a.x * b.z * c.y, -a.y * b.x * c.z,
                   a.y * b.z * c.x, a.z * b.x * c.y,  -a.z * b.y * c.x};
    const double llano = ((((t[0] + t[1]) + t[2]) + t[3]) + t[4]) + t[5];
    const double margen = 1e-13 * (fabs(t[0]) + fabs(t[1]) + fabs(t[2]) + fabs(t[3]) + fabs(t[4]) + fabs(t[5]));
    if (std::isfinite(margen) && fabs(llano - umbral) > margen) return llano;
    return vmatr_suma_ordenada(6, t);
}

// The same determinant summed plainly: on unit vectors it differs from
// det3 by a few units of 1e-16, so a value below -1e-9 settles a cone test
// before the ordered sum is paid for (the scans over every face and edge).
static double det_rapido(v3_t a, v3_t b, v3_t c)
{
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}
#define FUERA_CLARO -1e-9

// Whether u is plainly outside the cone of the unit directions a, b, c.
static BOOL fuera_de_cono(v3_t a, v3_t b, v3_t c, v3_t u)
{
    return det_rapido(a, b, u) < FUERA_CLARO || det_rapido(b, c, u) < FUERA_CLARO || det_rapido(c, a, u) < FUERA_CLARO;
}

static v3_t direccion(const pesimos_t *p, uint32_t v)
{
    const vertice_pesimo_t &w = p->vertices.lista[v];
    return v3(w.N, w.Mx, w.My);
}

static v3_t posicion(const pesimos_t *p, uint32_t v)
{
    return escala_v(direccion(p, v), p->vertices.lista[v].peso);
}

// ---- growable lists

template <typename T> static void crece(T *&lista, uint32_t &capacidad, uint32_t numero)
{
    if (numero < capacidad) return;
    capacidad = capacidad < 8 ? 8 : capacidad * 2;
    lista = (T *)mem_realloc(lista, (size_t)capacidad * sizeof(T));
}

static uint32_t nuevo_vertice(pesimos_t *p, double r, v3_t u)
{
    crece(p->vertices.lista, p->vertices.capacidad, p->vertices.numero);
    s_cambios++;
    p->vertices.lista[p->vertices.numero] = {r, u.x, u.y, u.z};
    return p->vertices.numero++;
}

static uint32_t nueva_arista(pesimos_t *p, uint32_t a, uint32_t b)
{
    crece(p->aristas.lista, p->aristas.capacidad, p->aristas.numero);
    s_cambios++;
    p->aristas.lista[p->aristas.numero] = {{a, b}};
    return p->aristas.numero++;
}

// The sense in which a triangle runs along edge e when it leaves vertex desde.
static uint8_t sentido_desde(const pesimos_t *p, uint32_t e, uint32_t desde)
{
    return p->aristas.lista[e].vert[0] == desde ? 0 : SENTIDO_INV;
}

// Vertex k of a triangle: the start of its edge k.
static uint32_t vertice_tri(const pesimos_t *p, const triangulo_pesimo_t &t, int k)
{
    return p->aristas.lista[t.arista[k]].vert[t.sentido[k] == 0 ? 0 : 1];
}

// The triangle a -> b -> c over the edges ab, bc, ca.
static triangulo_pesimo_t triangulo(const pesimos_t *p, uint32_t a, uint32_t ab, uint32_t b, uint32_t bc,
                                    uint32_t c, uint32_t ca)
{
    triangulo_pesimo_t t;
    t.arista[0] = ab;
    t.arista[1] = bc;
    t.arista[2] = ca;
    t.sentido[0] = sentido_desde(p, ab, a);
    t.sentido[1] = sentido_desde(p, bc, b);
    t.sentido[2] = sentido_desde(p, ca, c);
    return t;
}

static uint32_t nuevo_triangulo(pesimos_t *p, const triangulo_pesimo_t &t)
{
    crece(p->triangulos.lista, p->triangulos.capacidad, p->triangulos.numero);
    s_cambios++;
    p->triangulos.lista[p->triangulos.numero] = t;
    return p->triangulos.numero++;
}

static double orientacion(const pesimos_t *p, const triangulo_pesimo_t &t)
{
    return det3_frente(direccion(p, vertice_tri(p, t, 0)), direccion(p, vertice_tri(p, t, 1)),
                       direccion(p, vertice_tri(p, t, 2)), 0.);
}

// An internal error naming the element it found wrong.
static void falla(const char *expresion, int linea, const char *que, unsigned numero)
{
    char texto[96];
    snprintf(texto, sizeof texto, que, numero);
    error_interno_msg(expresion, MODULO_FUENTE, linea, texto, FALSO);
}

// ---- structure check (every insertion and elimination with ENPRUEBA set,
// and before writing)

static BOOL estructura_correcta(const pesimos_t *p)
{
    const uint32_t nv = p->vertices.numero, na = p->aristas.numero;
    std::vector<uint32_t> usos_vertice(nv, 0);
    std::vector<uint8_t> usos_arista(2 * (size_t)na, 0);
    for (uint32_t e = 0; e < na; e++) {
        const arista_pesimo_t &a = p->aristas.lista[e];
        if (a.vert[0] >= nv || a.vert[1] >= nv || a.vert[0] == a.vert[1]) {
            falla("a.vert[0] != a.vert[1]", __LINE__, "arista %u", (unsigned)e);
            return FALSO;
        }
        usos_vertice[a.vert[0]]++;
        usos_vertice[a.vert[1]]++;
    }
    for (uint32_t v = 0; v < nv; v++)
        if (usos_vertice[v] < 2) {
            falla("usos >= 2", __LINE__, "v\x82rtice %u", (unsigned)v);
            return FALSO;
        }
    for (uint32_t t = 0; t < p->triangulos.numero; t++) {
        const triangulo_pesimo_t &tr = p->triangulos.lista[t];
        for (int k = 0; k < 3; k++) {
            if (tr.arista[k] >= na || (tr.arista[k] == tr.arista[(k + 1) % 3])) {
                falla("arista < numero", __LINE__, "tri\xa0ngulo %u", (unsigned)t);
                return FALSO;
            }
        }
        for (int k = 0; k < 3; k++) {
            const arista_pesimo_t &a = p->aristas.lista[tr.arista[k]];
            const uint32_t fin = a.vert[tr.sentido[k] == 0 ? 1 : 0];
            if (fin != vertice_tri(p, tr, (k + 1) % 3)) {
                falla("triangulo cerrado", __LINE__, "tri\xa0ngulo %u", (unsigned)t);
                return FALSO;
            }
            uint8_t &u = usos_arista[2 * (size_t)tr.arista[k] + (tr.sentido[k] == 0 ? 0 : 1)];
            if (++u > 1) {
                falla("usos_sentido <= 1", __LINE__, "arista %u",
                                  (unsigned)tr.arista[k]);
                return FALSO;
            }
        }
        if (!(orientacion(p, tr) > 0.)) {
            falla("p > 0.", __LINE__, "tri\xa0ngulo %u", (unsigned)t);
            return FALSO;
        }
    }
    for (uint32_t e = 0; e < na; e++)
        if (usos_arista[2 * (size_t)e] + usos_arista[2 * (size_t)e + 1] == 0) {
            falla("usos >= 1", __LINE__, "arista %u", (unsigned)e);
            return FALSO;
        }
    return CIERTO;
}

static BOOL en_prueba(void) { return getenv("ENPRUEBA") != NULL; }

// ---- the ring of a vertex

typedef struct {
    uint32_t arista;          // the edge from the vertex
    uint32_t triangIzq;       // the triangle running along it away from the vertex
    uint32_t triangDer;       // the one running towards it (NINGUNO when missing)
    uint32_t arista_cont;     // the edge of the left triangle opposite the vertex
    uint32_t vert_cont;       // the other end of the edge
    uint8_t sentido_cont;     // the left triangle's sense on arista_cont
} entrada_anillo_t;

typedef struct {
    char borde;               // 'B' border, 'C' closed, 'D' too many edges
    std::vector<entrada_anillo_t> e;
} anillo_t;

typedef enum { ANILLO_BIEN, ANILLO_ROTO } res_anillo_t;

// The index of the edges round each vertex and of the faces along each
// edge, both in ascending order (the order of the plain scans over the
// lists, which decides the start of a ring), rebuilt when the lists have
// changed since it was made:
//   aristas_v[inicio_v[v] .. inicio_v[v + 1])   the edges of vertex v
//   tris_a[inicio_a[e] .. inicio_a[e + 1])      the faces along edge e
// Between two changes the clean-up asks for the rings of every neighbour
// of a vertex, each of which cost a scan of every edge and face.
typedef struct {
    const pesimos_t *p;
    uint64_t cambios;
    uint32_t nv, na, nt;
    std::vector<uint32_t> inicio_v, aristas_v, inicio_a, tris_a;
} indice_t;

static const indice_t &indice(const pesimos_t *p)
{
    static thread_local indice_t ix = {NULL, 0, 0, 0, 0, {}, {}, {}, {}};
    const uint32_t nv = p->vertices.numero, na = p->aristas.numero, nt = p->triangulos.numero;
    if (ix.p == p && ix.cambios == s_cambios && ix.nv == nv && ix.na == na && ix.nt == nt) return ix;
    ix.p = p;
    ix.cambios = s_cambios;
    ix.nv = nv;
    ix.na = na;
    ix.nt = nt;
    ix.inicio_v.assign((size_t)nv + 1, 0);
    for (uint32_t e = 0; e < na; e++) {
        const arista_pesimo_t &a = p->aristas.lista[e];
        if (a.vert[0] < nv) ix.inicio_v[a.vert[0] + 1]++;
        if (a.vert[1] < nv && a.vert[1] != a.vert[0]) ix.inicio_v[a.vert[1] + 1]++;
    }
    for (uint32_t v = 0; v < nv; v++) ix.inicio_v[v + 1] += ix.inicio_v[v];
    ix.aristas_v.resize(ix.inicio_v[nv]);
    {
        std::vector<uint32_t> lleno(ix.inicio_v.begin(), ix.inicio_v.end() - 1);
        for (uint32_t e = 0; e < na; e++) {
            const arista_pesimo_t &a = p->aristas.lista[e];
            if (a.vert[0] < nv) ix.aristas_v[lleno[a.vert[0]]++] = e;
            if (a.vert[1] < nv && a.vert[1] != a.vert[0]) ix.aristas_v[lleno[a.vert[1]]++] = e;
        }
    }
    // a face along the same edge twice is listed once
    auto cuenta_una = [&](const triangulo_pesimo_t &tr, int k) {
        return tr.arista[k] < na && (k < 1 || tr.arista[0] != tr.arista[k]) && (k < 2 || tr.arista[1] != tr.arista[k]);
    };
    ix.inicio_a.assign((size_t)na + 1, 0);
    for (uint32_t t = 0; t < nt; t++)
        for (int k = 0; k < 3; k++)
            if (cuenta_una(p->triangulos.lista[t], k)) ix.inicio_a[p->triangulos.lista[t].arista[k] + 1]++;
    for (uint32_t e = 0; e < na; e++) ix.inicio_a[e + 1] += ix.inicio_a[e];
    ix.tris_a.resize(ix.inicio_a[na]);
    {
        std::vector<uint32_t> lleno(ix.inicio_a.begin(), ix.inicio_a.end() - 1);
        for (uint32_t t = 0; t < nt; t++)
            for (int k = 0; k < 3; k++)
                if (cuenta_una(p->triangulos.lista[t], k)) ix.tris_a[lleno[p->triangulos.lista[t].arista[k]]++] = t;
    }
    return ix;
}

// Builds the ring of v (not ordered).  ANILLO_ROTO, reported, for a closed
// ring of fewer than 3 edges.
static res_anillo_t construye_anillo(const pesimos_t *p, uint32_t v, anillo_t &anillo)
{
    anillo.e.clear();
    anillo.borde = 'C';
    const indice_t &ix = indice(p);
    for (uint32_t i = v < ix.nv ? ix.inicio_v[v] : 0; v < ix.nv && i < ix.inicio_v[v + 1]; i++) {
        const uint32_t e = ix.aristas_v[i];
        const arista_pesimo_t &a = p->aristas.lista[e];
        anillo.e.push_back({e, NINGUNO, NINGUNO, NINGUNO, a.vert[0] == v ? a.vert[1] : a.vert[0], 0});
    }
    if (anillo.e.size() > MAX_ARISTAS) {
        anillo.borde = 'D';
        if (en_prueba())
            aviso_interno("numaristas (%d) > MAX_ARISTAS (%d)", FALSO, (int)anillo.e.size(), MAX_ARISTAS);
        return ANILLO_BIEN;
    }
    // the faces along each edge of the ring, in ascending order: the last
    // that leaves v is its left face, the last that comes to v its right
    for (entrada_anillo_t &en : anillo.e)
        for (uint32_t i = ix.inicio_a[en.arista]; i < ix.inicio_a[en.arista + 1]; i++) {
            const uint32_t t = ix.tris_a[i];
            const triangulo_pesimo_t &tr = p->triangulos.lista[t];
            for (int k = 0; k < 3; k++) {
                if (tr.arista[k] != en.arista) continue;
                const uint32_t desde = vertice_tri(p, tr, k), hasta = vertice_tri(p, tr, (k + 1) % 3);
                if (desde == v) {
                    en.triangIzq = t;
                    en.arista_cont = tr.arista[(k + 1) % 3];
                    en.sentido_cont = tr.sentido[(k + 1) % 3];
                } else if (hasta == v) {
                    en.triangDer = t;
                }
            }
        }
    for (const entrada_anillo_t &en : anillo.e)
        if (en.triangIzq == NINGUNO || en.triangDer == NINGUNO) anillo.borde = 'B';
    const size_t n = anillo.e.size();
    if (anillo.borde == 'B' && n == 2) {
        const v3_t u = direccion(p, v);
        if (u.y != 0. || u.z != 0.) aviso_interno("Vertice %u con solo dos aristas", FALSO, (unsigned)v);
    }
    if (anillo.borde == 'C' && n < 3) {
        aviso_interno("ERROR vertice %u  (%u aristas)", FALSO, (unsigned)v, (unsigned)n);
        return ANILLO_ROTO;
    }
    return ANILLO_BIEN;
}

// Orders the ring so that each entry's right triangle is the previous one's
// left triangle (a border ring from the entry without a right triangle).
static BOOL ordena_anillo(anillo_t &anillo)
{
    std::vector<entrada_anillo_t> &e = anillo.e;
    const size_t n = e.size();
    size_t primero = 0;
    if (anillo.borde == 'B') {
        size_t sin_der = 0;
        for (size_t i = 0; i < n; i++)
            if (e[i].triangDer == NINGUNO) {
                primero = i;
                sin_der++;
            }
        if (sin_der != 1) return FALSO;
    }
    std::swap(e[0], e[primero]);
    for (size_t i = 1; i < n; i++) {
        if (e[i - 1].triangIzq == NINGUNO) return FALSO;
        size_t j = i;
        while (j < n && e[j].triangDer != e[i - 1].triangIzq) j++;
        if (j == n) return FALSO;
        std::swap(e[i], e[j]);
    }
    return e[n - 1].triangIzq == e[0].triangDer;
}

// ---- removing a vertex

// Whether w lies under some triple of its ring neighbours: inside the cone
// of the triple (put in positive order) and not beyond its plane.
// The answer depends on no order, so the pairwise determinants with w are
// formed once for the ring (the plain ones at once, the ordered ones when
// first asked for) and a triple whose cone plainly misses w in either
// orientation is passed over before its own determinant is formed.
static BOOL eliminable(const pesimos_t *p, uint32_t w, const anillo_t &anillo)
{
    const v3_t uw = direccion(p, w), pw = posicion(p, w);
    const size_t n = anillo.e.size();
    static thread_local std::vector<double> rapido_par, par;   // [i n + j]: det(u_i, u_j, uw)
    static thread_local std::vector<v3_t> u;
    u.resize(n);
    rapido_par.resize(n * n);
    par.assign(n * n, NAN);
    static thread_local std::vector<v3_t> menor;   // det_rapido's minors of (u_j, uw), in its own terms
    menor.resize(n);
    for (size_t i = 0; i < n; i++) {
        u[i] = direccion(p, anillo.e[i].vert_cont);
        const v3_t b = u[i];
        menor[i] = v3(b.y * uw.z - b.z * uw.y, b.x * uw.z - b.z * uw.x, b.x * uw.y - b.y * uw.x);
    }
    for (size_t i = 0; i < n; i++)
        for (size_t j = 0; j < n; j++)
            rapido_par[i * n + j] = i == j ? 0. : u[i].x * menor[j].x - u[i].y * menor[j].y + u[i].z * menor[j].z;
    auto fuera = [&](size_t a, size_t b, size_t c) {
        return rapido_par[a * n + b] < FUERA_CLARO || rapido_par[b * n + c] < FUERA_CLARO ||
               rapido_par[c * n + a] < FUERA_CLARO;
    };
    auto ordenado = [&](size_t a, size_t b) {
        double &d = par[a * n + b];
        if (std::isnan(d)) d = det3_frente(u[a], u[b], uw, 0.);
        return d;
    };
    // sale[j] bit k: det(u_j, u_k, uw) not plainly negative; entra[i] bit k:
    // det(u_k, u_i, uw) not plainly negative (a ring has at most
    // MAX_ARISTAS entries here)
    static_assert(MAX_ARISTAS <= 128, "two words of bits a ring entry");
    static thread_local std::vector<std::array<uint64_t, 2>> sale, entra;
    sale.assign(n, {0, 0});
    entra.assign(n, {0, 0});
    for (size_t i = 0; i < n; i++)
        for (size_t k = 0; k < n; k++) {
            if (i == k) continue;
            if (rapido_par[i * n + k] >= FUERA_CLARO) sale[i][k / 64] |= 1ull << (k % 64);
            if (rapido_par[k * n + i] >= FUERA_CLARO) entra[i][k / 64] |= 1ull << (k % 64);
        }
    for (size_t i = 0; i < n; i++)
        for (size_t j = i + 1; j < n; j++) {
            // the k > j for which (i, j, k) or (i, k, j) may hold w
            const BOOL ij = rapido_par[i * n + j] >= FUERA_CLARO, ji = rapido_par[j * n + i] >= FUERA_CLARO;
            for (size_t palabra = (j + 1) / 64; palabra < 2 && palabra * 64 < n; palabra++) {
                uint64_t candidatos = (ij ? sale[j][palabra] & entra[i][palabra] : 0) |
                                      (ji ? sale[i][palabra] & entra[j][palabra] : 0);
                if (palabra == (j + 1) / 64) candidatos &= ~0ull << ((j + 1) % 64);
                while (candidatos != 0) {
                    const size_t k = palabra * 64 + (size_t)__builtin_ctzll(candidatos);
                    candidatos &= candidatos - 1;
                    if (fuera(i, j, k) && fuera(i, k, j)) continue;
                    size_t a = i, b = j, c = k;
                    const double rapido = det_rapido(u[a], u[b], u[c]);
                    const double d = fabs(rapido) > -FUERA_CLARO ? rapido : det3(u[a], u[b], u[c]);
                    if (d == 0.) continue;
                    if (d < 0.) std::swap(b, c);
                    if (fuera(a, b, c)) continue;
                    if (ordenado(a, b) < 0. || ordenado(b, c) < 0. || ordenado(c, a) < 0.) continue;
                    const v3_t pa = posicion(p, anillo.e[a].vert_cont);
                    if (det3_frente(resta(posicion(p, anillo.e[b].vert_cont), pa),
                                    resta(posicion(p, anillo.e[c].vert_cont), pa), resta(pw, pa), 0.) <= 0.)
                        return CIERTO;
                }
            }
        }
    return FALSO;
}

static double dist2(v3_t a, v3_t b) { return punto(resta(a, b), resta(a, b)); }

// The ear clipping of a ring polygon on the sphere of directions: the order
// in which its positions are cut off (positions of the polygon as it is at
// each cut), or FALSO when some step finds no ear.
static BOOL planea_orejas(const pesimos_t *p, std::vector<uint32_t> poligono, std::vector<size_t> &cortes)
{
    cortes.clear();
    while (poligono.size() > 3) {
        const size_t n = poligono.size();
        size_t mejor = n;
        double coef_mejor = -1.;
        for (size_t i = 0; i < n; i++) {
            const size_t ip = (i + n - 1) % n, in = (i + 1) % n;
            const v3_t a = direccion(p, poligono[ip]), b = direccion(p, poligono[i]), c = direccion(p, poligono[in]);
            if (det_rapido(a, b, c) < OREJA_MINIMA + FUERA_CLARO) continue;
            const double prod_mixto = det3(a, b, c);
            if (!(prod_mixto >= OREJA_MINIMA)) continue;
            BOOL vacia_oreja = CIERTO;
            for (size_t m = 0; m < n && vacia_oreja; m++) {
                if (m == ip || m == i || m == in) continue;
                const v3_t x = direccion(p, poligono[m]);
                if (det_rapido(a, b, x) < DENTRO_OREJA + FUERA_CLARO || det_rapido(b, c, x) < DENTRO_OREJA + FUERA_CLARO ||
                    det_rapido(c, a, x) < DENTRO_OREJA + FUERA_CLARO)
                    continue;
                if (det3_frente(a, b, x, DENTRO_OREJA) >= DENTRO_OREJA && det3_frente(b, c, x, DENTRO_OREJA) >= DENTRO_OREJA &&
                    det3_frente(c, a, x, DENTRO_OREJA) >= DENTRO_OREJA)
                    vacia_oreja = FALSO;
            }
            if (!vacia_oreja) continue;
            const double coef_forma = prod_mixto * prod_mixto / (dist2(a, b) * dist2(b, c) * dist2(c, a));
            if (coef_forma > coef_mejor) {
                coef_mejor = coef_forma;
                mejor = i;
            }
        }
        if (mejor == n) return FALSO;
        cortes.push_back(mejor);
        poligono.erase(poligono.begin() + (long)mejor);
    }
    return poligono.size() == 3 && det3(direccion(p, poligono[0]), direccion(p, poligono[1]),
                                        direccion(p, poligono[2])) > 0.;
}

// Whether the re-triangulated ring still holds w: the new triangle whose
// cone holds w's direction does not leave w beyond its plane.  (Removing a
// vertex the new faces would leave outside would drop the forces it stands
// for.)
static BOOL cubre_vertice(const pesimos_t *p, uint32_t w, std::vector<uint32_t> poligono,
                          const std::vector<size_t> &cortes)
{
    std::vector<std::array<uint32_t, 3>> caras;
    for (size_t corte : cortes) {
        const size_t m = poligono.size();
        caras.push_back({poligono[(corte + m - 1) % m], poligono[corte], poligono[(corte + 1) % m]});
        poligono.erase(poligono.begin() + (long)corte);
    }
    caras.push_back({poligono[0], poligono[1], poligono[2]});
    const v3_t uw = direccion(p, w), pw = posicion(p, w);
    for (const auto &c : caras) {
        const v3_t ua = direccion(p, c[0]), ub = direccion(p, c[1]), uc = direccion(p, c[2]);
        if (fuera_de_cono(ua, ub, uc, uw)) continue;
        if (det3_frente(ua, ub, uw, 0.) < 0. || det3_frente(ub, uc, uw, 0.) < 0. || det3_frente(uc, ua, uw, 0.) < 0.)
            continue;
        const v3_t pa = posicion(p, c[0]);
        const v3_t ab = resta(posicion(p, c[1]), pa), ac = resta(posicion(p, c[2]), pa);
        const v3_t n = cruz(ab, ac);
        const double nn = sqrt(punto(n, n));
        return nn > 0. && punto(n, resta(pw, pa)) <= 1e-9 * nn * p->vertices.lista[w].peso;
    }
    return FALSO;
}

// The radius at which the ray of direction q meets the line through the
// positions pa and pb (infinite when it does not meet it in front).
static double radio_en_segmento(v3_t pa, v3_t pb, v3_t q)
{
    const v3_t n = cruz(pa, pb);
    const double den = punto(n, cruz(q, resta(pb, pa)));
    return den > 0. ? punto(n, n) / den : INFINITY;
}

// Whether q lies on the short arc from a to b of their great circle n = a x b.
static BOOL en_arco(v3_t a, v3_t b, v3_t n, v3_t q)
{
    return punto(cruz(a, q), n) >= 0. && punto(cruz(q, b), n) >= 0.;
}

// Whether the faces that replace w's fan lie nowhere under it, so that no
// point the fan held is left outside.  Both surfaces are planar over each
// cell of their common refinement, so it is enough to compare them where
// an edge of the fan crosses a new edge (w itself is cubre_vertice's).  A
// border ring is also refused unless w lies on the arc of the edge that
// closes it: removing it would otherwise cut a corner off the quarter of
// directions and leave those directions uncovered.
static BOOL no_baja(const pesimos_t *p, uint32_t w, std::vector<uint32_t> poligono, const std::vector<size_t> &cortes,
                    BOOL borde)
{
    const std::vector<uint32_t> anillo = poligono;
    const v3_t uw = direccion(p, w), pw = posicion(p, w);
    if (borde) {
        const v3_t a = direccion(p, poligono.back()), b = direccion(p, poligono.front());
        if (det3(a, uw, b) != 0.) return FALSO;
        const v3_t n = cruz(a, b);
        if (!(punto(n, n) > 0.) || !en_arco(a, b, n, uw)) return FALSO;
    }
    std::vector<std::array<uint32_t, 2>> nuevas;   // the diagonals the cuts add
    for (size_t corte : cortes) {
        const size_t m = poligono.size();
        nuevas.push_back({poligono[(corte + m - 1) % m], poligono[(corte + 1) % m]});
        poligono.erase(poligono.begin() + (long)corte);
    }
    for (uint32_t k : anillo) {
        const v3_t uk = direccion(p, k), pk = posicion(p, k);
        const v3_t n1 = cruz(uw, uk);
        for (const auto &d : nuevas) {
            if (d[0] == k || d[1] == k) continue;
            const v3_t ua = direccion(p, d[0]), ub = direccion(p, d[1]);
            const v3_t n2 = cruz(ua, ub);
            v3_t q = cruz(n1, n2);
            const double qq = punto(q, q);
            if (!(qq > 1e-30)) continue;   // the same great circle: compared at the ends
            q = escala_v(q, 1. / sqrt(qq));
            for (int signo = 0; signo < 2; signo++, q = escala_v(q, -1.)) {
                if (!en_arco(uw, uk, n1, q) || !en_arco(ua, ub, n2, q)) continue;
                const double viejo = radio_en_segmento(pw, pk, q);
                const double nuevo = radio_en_segmento(posicion(p, d[0]), posicion(p, d[1]), q);
                if (!(nuevo >= viejo * (1. - 1e-12))) return FALSO;
            }
        }
    }
    return CIERTO;
}

static void borra_triangulo(pesimos_t *p, uint32_t t)
{
    for (uint32_t i = t + 1; i < p->triangulos.numero; i++) p->triangulos.lista[i - 1] = p->triangulos.lista[i];
    p->triangulos.numero--;
    s_cambios++;
}

static void borra_arista(pesimos_t *p, uint32_t e)
{
    for (uint32_t i = e + 1; i < p->aristas.numero; i++) p->aristas.lista[i - 1] = p->aristas.lista[i];
    p->aristas.numero--;
    s_cambios++;
    for (uint32_t t = 0; t < p->triangulos.numero; t++)
        for (uint32_t &a : p->triangulos.lista[t].arista)
            if (a > e) a--;
}

// The same as removing each of the different, ascending faces or edges
// quitar from the last to the first, in one pass over the lists: an edge
// number drops by the number of removed edges below it.
static void borra_triangulos(pesimos_t *p, const std::vector<uint32_t> &quitar)
{
    uint32_t quedan = 0;
    size_t q = 0;
    for (uint32_t t = 0; t < p->triangulos.numero; t++) {
        if (q < quitar.size() && quitar[q] == t) {
            q++;
            continue;
        }
        p->triangulos.lista[quedan++] = p->triangulos.lista[t];
    }
    p->triangulos.numero = quedan;
    s_cambios++;
}

static void borra_aristas(pesimos_t *p, const std::vector<uint32_t> &quitar)
{
    uint32_t quedan = 0;
    size_t q = 0;
    for (uint32_t e = 0; e < p->aristas.numero; e++) {
        if (q < quitar.size() && quitar[q] == e) {
            q++;
            continue;
        }
        p->aristas.lista[quedan++] = p->aristas.lista[e];
    }
    p->aristas.numero = quedan;
    s_cambios++;
    for (uint32_t t = 0; t < p->triangulos.numero; t++)
        for (uint32_t &a : p->triangulos.lista[t].arista)
            a -= (uint32_t)(std::lower_bound(quitar.begin(), quitar.end(), a) - quitar.begin());
}

static void borra_vertice(pesimos_t *p, uint32_t v)
{
    for (uint32_t i = v + 1; i < p->vertices.numero; i++) p->vertices.lista[i - 1] = p->vertices.lista[i];
    p->vertices.numero--;
    s_cambios++;
    for (uint32_t e = 0; e < p->aristas.numero; e++)
        for (uint32_t &a : p->aristas.lista[e].vert)
            if (a > v) a--;
}

typedef enum { ELIM_QUEDA, ELIM_ELIMINADO, ELIM_FALLO } res_elim_t;

static res_elim_t elimina_vertice(pesimos_t *p, uint32_t w)
{
    if (en_prueba() && !estructura_correcta(p)) return ELIM_FALLO;
    anillo_t anillo;
    if (construye_anillo(p, w, anillo) == ANILLO_ROTO) return ELIM_FALLO;
    if (anillo.borde == 'D') {
        aviso_interno("vertice (%u) con mas de %d aristas", FALSO, (unsigned)w, MAX_ARISTAS);
        return ELIM_QUEDA;
    }
    if (anillo.e.size() <= 2) return ELIM_QUEDA;
    if (!ordena_anillo(anillo)) return ELIM_QUEDA;
    if (!eliminable(p, w, anillo)) return ELIM_QUEDA;

    // The polygon: ring vertex k and the edge from it to vertex k + 1 (the
    // left triangle's opposite edge; the border's closing edge is new).
    const BOOL borde = anillo.borde == 'B';
    const size_t n = anillo.e.size();
    std::vector<uint32_t> vert(n), arista(n);
    for (size_t k = 0; k < n; k++) {
        vert[k] = anillo.e[k].vert_cont;
        arista[k] = anillo.e[k].arista_cont;   // NINGUNO for the last of a border ring
    }
    std::vector<size_t> cortes;
    if (!planea_orejas(p, vert, cortes)) return ELIM_QUEDA;
    if (!cubre_vertice(p, w, vert, cortes)) return ELIM_QUEDA;
    if (!no_baja(p, w, vert, cortes, anillo.borde == 'B')) return ELIM_QUEDA;

    // w's triangles, then its edges, then w
    std::vector<uint32_t> tris, aris;
    for (const entrada_anillo_t &en : anillo.e) {
        if (en.triangIzq != NINGUNO) tris.push_back(en.triangIzq);
        aris.push_back(en.arista);
    }
    std::sort(tris.begin(), tris.end());
    std::sort(aris.begin(), aris.end());
    if (std::adjacent_find(tris.begin(), tris.end()) != tris.end() ||
        std::adjacent_find(aris.begin(), aris.end()) != aris.end()) {
        for (size_t i = tris.size(); i-- > 0;) borra_triangulo(p, tris[i]);
        for (size_t i = aris.size(); i-- > 0;) {
            borra_arista(p, aris[i]);
            for (uint32_t &a : arista)
                if (a != NINGUNO && a > aris[i]) a--;
        }
    } else {
        borra_triangulos(p, tris);
        borra_aristas(p, aris);
        for (uint32_t &a : arista)
            if (a != NINGUNO) a -= (uint32_t)(std::lower_bound(aris.begin(), aris.end(), a) - aris.begin());
    }
    borra_vertice(p, w);
    for (uint32_t &v : vert)
        if (v > w) v--;

    if (borde) arista[n - 1] = nueva_arista(p, vert[n - 1], vert[0]);
    for (size_t corte : cortes) {
        const size_t m = vert.size(), ip = (corte + m - 1) % m, in = (corte + 1) % m;
        const uint32_t diagonal = nueva_arista(p, vert[ip], vert[in]);
        nuevo_triangulo(p, triangulo(p, vert[ip], arista[ip], vert[corte], arista[corte], vert[in], diagonal));
        arista[ip] = diagonal;
        vert.erase(vert.begin() + (long)corte);
        arista.erase(arista.begin() + (long)corte);
    }
    nuevo_triangulo(p, triangulo(p, vert[0], arista[0], vert[1], arista[1], vert[2], arista[2]));
    return ELIM_ELIMINADO;
}

// Removes the ring neighbours of v that have become interior, until none is.
static BOOL limpia_desde(pesimos_t *p, uint32_t v)
{
    BOOL eliminado = CIERTO;
    while (eliminado) {
        eliminado = FALSO;
        std::vector<uint32_t> vecinos;
        const indice_t &ix = indice(p);
        for (uint32_t i = v < ix.nv ? ix.inicio_v[v] : 0; v < ix.nv && i < ix.inicio_v[v + 1]; i++) {
            const arista_pesimo_t &a = p->aristas.lista[ix.aristas_v[i]];
            if (a.vert[0] == v) vecinos.push_back(a.vert[1]);
            else if (a.vert[1] == v) vecinos.push_back(a.vert[0]);
        }
        for (size_t i = 0; i < vecinos.size(); i++) {
            const res_elim_t r = elimina_vertice(p, vecinos[i]);
            if (r == ELIM_FALLO) return FALSO;
            if (r != ELIM_ELIMINADO) continue;
            eliminado = CIERTO;
            const uint32_t w = vecinos[i];
            if (v > w) v--;
            for (uint32_t &x : vecinos)
                if (x > w) x--;
        }
    }
    return CIERTO;
}

// ---- adding a point

static BOOL parte_arista(pesimos_t *p, uint32_t e, double r, v3_t u)
{

    const uint32_t d = p->aristas.lista[e].vert[0], ee = p->aristas.lista[e].vert[1];
    const uint32_t num_triangulos = p->triangulos.numero;
    const uint32_t f = nuevo_vertice(p, r, u);
    const double copl = det3(direccion(p, f), direccion(p, d), direccion(p, ee));
    ASERTO_TEXTO(fabs(copl) < 1e-15, "fabs(p) < 1e-15");
    const uint32_t fe = nueva_arista(p, f, ee);
    s_cambios++;
    p->aristas.lista[e].vert[1] = f;   // the old edge becomes (d, f)
    for (uint32_t t = 0; t < num_triangulos; t++) {
        triangulo_pesimo_t tr = p->triangulos.lista[t];
        int k = 0;
        while (k < 3 && tr.arista[k] != e) k++;
        if (k == 3) continue;
        const uint32_t e1 = tr.arista[(k + 1) % 3], e2 = tr.arista[(k + 2) % 3];
        const uint32_t h = p->aristas.lista[e2].vert[tr.sentido[(k + 2) % 3] == 0 ? 0 : 1];
        const uint32_t fh = nueva_arista(p, f, h);
        triangulo_pesimo_t con_d, con_e;
        if (tr.sentido[k] == 0) {       // d -> e -> h
            con_d = triangulo(p, d, e, f, fh, h, e2);
            con_e = triangulo(p, f, fe, ee, e1, h, fh);
        } else {                        // e -> d -> h
            con_d = triangulo(p, f, e, d, e1, h, fh);
            con_e = triangulo(p, ee, fe, f, fh, h, e2);
        }
        if (!(orientacion(p, con_d) > 0.) || !(orientacion(p, con_e) > 0.)) {
            falla("p > 0.", __LINE__, "tri\xa0ngulo %u", (unsigned)t);
            return FALSO;
        }
        s_cambios++;
        p->triangulos.lista[t] = con_d;
        nuevo_triangulo(p, con_e);
    }
    const uint32_t crecidos = p->triangulos.numero - num_triangulos;
    if (crecidos != 1 && crecidos != 2) {
        error_interno("num_triangulos + 1 == pesimos->triangulos.numero || "
                      "num_triangulos + 2 == pesimos->triangulos.numero",
                      MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    return limpia_desde(p, f);
}

void pesimos_crea(pesimos_t *pesimos)
{
    ASERTO_PUNTERO(pesimos);
    if (pesimos == NULL) return;
    vacia(pesimos);
    // (c1, c2, c3) = (1,0,0), (0,1,0), (0,0,-1), (0,0,1), stored as (c3, c1, c2)
    const uint32_t A = nuevo_vertice(pesimos, RADIO_INICIAL, v3(0, 1, 0));
    const uint32_t B = nuevo_vertice(pesimos, RADIO_INICIAL, v3(0, 0, 1));
    const uint32_t C = nuevo_vertice(pesimos, RADIO_INICIAL, v3(-1, 0, 0));
    const uint32_t D = nuevo_vertice(pesimos, RADIO_INICIAL, v3(1, 0, 0));
    const uint32_t E0 = nueva_arista(pesimos, A, B), E1 = nueva_arista(pesimos, B, D);
    const uint32_t E2 = nueva_arista(pesimos, D, A), E3 = nueva_arista(pesimos, C, A);
    const uint32_t E4 = nueva_arista(pesimos, B, C);
    nuevo_triangulo(pesimos, triangulo_pesimo_t{{E0, E1, E2}, {0, 0, 0}});
    nuevo_triangulo(pesimos, triangulo_pesimo_t{{E0, E3, E4}, {SENTIDO_INV, SENTIDO_INV, SENTIDO_INV}});
}

// Steps of adding the point x of radius r > 0 to the envelope.
static BOOL inserta(pesimos_t *p, v3_t x, double r)
{
    v3_t u = escala_v(x, 1. / r);

    // the direction of a vertex: only its radius may grow
    for (uint32_t v = 0; v < p->vertices.numero; v++) {
        const v3_t w = direccion(p, v);
        const v3_t c = cruz(u, w);
        if (punto(c, c) < ALINEADO_CRUZ2 && punto(u, w) > 0.) {
            if (r > p->vertices.lista[v].peso) p->vertices.lista[v].peso = r;
            return CIERTO;
        }
    }

    // on an edge: split it where the point's projection lies, or drop it
    for (uint32_t e = 0; e < p->aristas.numero; e++) {
        const uint32_t a = p->aristas.lista[e].vert[0], b = p->aristas.lista[e].vert[1];
        const v3_t ua = direccion(p, a), ub = direccion(p, b);
        const v3_t nab = cruz(ua, ub);
        const double banda = CERCA_ARISTA * sqrt(punto(nab, nab));
        if (fabs(det_rapido(u, ua, ub)) > banda - FUERA_CLARO) continue;
        if (fabs(det3(u, ua, ub)) > banda) continue;
        // x = alpha' ua + beta' ub + d' (ua x ub); alpha = alpha' / ra, beta = beta' / rb
        const double g11 = punto(ua, ua), g12 = punto(ua, ub), g22 = punto(ub, ub);
        const double gdet = g11 * g22 - g12 * g12;
        if (!(gdet > 0.)) continue;
        const double xa = punto(x, ua), xb = punto(x, ub);
        const double alfa_u = (xa * g22 - xb * g12) / gdet, beta_u = (xb * g11 - xa * g12) / gdet;
        const double alfa = alfa_u / p->vertices.lista[a].peso, beta = beta_u / p->vertices.lista[b].peso;
        if (!(alfa > 0. && beta > 0.)) continue;
        if (alfa + beta <= 1.) return CIERTO;
        x = v3(alfa_u * ua.x + beta_u * ub.x, alfa_u * ua.y + beta_u * ub.y, alfa_u * ua.z + beta_u * ub.z);
        r = sqrt(punto(x, x));
        return parte_arista(p, e, r, escala_v(x, 1. / r));
    }

    // inside a triangle's cone
    for (uint32_t t = 0; t < p->triangulos.numero; t++) {
        const triangulo_pesimo_t tr = p->triangulos.lista[t];
        const uint32_t a = vertice_tri(p, tr, 0), b = vertice_tri(p, tr, 1), c = vertice_tri(p, tr, 2);
        const v3_t ua = direccion(p, a), ub = direccion(p, b), uc = direccion(p, c);
        if (fuera_de_cono(ua, ub, uc, u)) continue;
        const double p1 = det3(ua, ub, u), p2 = det3(ub, uc, u), p3 = det3(uc, ua, u);
        if (p1 < 0. || p2 < 0. || p3 < 0.) continue;
        ASERTO(p1 > 0. && p2 > 0. && p3 > 0.);
        const v3_t pa = posicion(p, a);
        if (!(det3(resta(posicion(p, b), pa), resta(posicion(p, c), pa), resta(x, pa)) > 0.)) return CIERTO;
        const uint32_t h = nuevo_vertice(p, r, u);
        const uint32_t ha = nueva_arista(p, h, a), hb = nueva_arista(p, h, b), hc = nueva_arista(p, h, c);
        nuevo_triangulo(p, triangulo(p, h, hb, b, tr.arista[1], c, hc));
        nuevo_triangulo(p, triangulo(p, h, hc, c, tr.arista[2], a, ha));
        s_cambios++;
        p->triangulos.lista[t] = triangulo(p, a, tr.arista[0], b, hb, h, ha);
        return limpia_desde(p, h);
    }
    error_interno("<pe_interior_triangulo>", MODULO_FUENTE, __LINE__);
    return FALSO;
}

// ---- keeping every point inside
//
// The aligned and near-edge tolerances move a point by up to about a
// hundredth of its radius before it is added (or drop it as inside), and
// on a steep face that can leave the point itself well outside.  After the
// steps above, a point that the envelope does not hold is added again as it
// is, through the face whose cone holds its direction; only where its
// direction falls exactly on an edge that cannot be split there are the
// face's radii raised until they hold it.

// The faces whose cones hold u (each determinant no less than -1e-11).
static std::vector<uint32_t> caras_de(const pesimos_t *p, v3_t u)
{
    std::vector<uint32_t> caras;
    for (uint32_t t = 0; t < p->triangulos.numero; t++) {
        const triangulo_pesimo_t &tr = p->triangulos.lista[t];
        const v3_t ua = direccion(p, vertice_tri(p, tr, 0)), ub = direccion(p, vertice_tri(p, tr, 1));
        const v3_t uc = direccion(p, vertice_tri(p, tr, 2));
        if (fuera_de_cono(ua, ub, uc, u)) continue;
        if (det3_frente(ua, ub, u, -1e-11) < -1e-11 || det3_frente(ub, uc, u, -1e-11) < -1e-11 ||
            det3_frente(uc, ua, u, -1e-11) < -1e-11)
            continue;
        caras.push_back(t);
    }
    return caras;
}

// How far beyond face t x lies along its own ray, as a share of the
// face's radius in that direction (<= 0 inside): radial, not the distance
// to the face's plane, which is small for every point in the plane of a
// face that nearly passes through the origin.
static double exceso_cara(const pesimos_t *p, uint32_t t, v3_t x)
{
    const triangulo_pesimo_t &tr = p->triangulos.lista[t];
    const v3_t pa = posicion(p, vertice_tri(p, tr, 0));
    const v3_t n = cruz(resta(posicion(p, vertice_tri(p, tr, 1)), pa), resta(posicion(p, vertice_tri(p, tr, 2)), pa));
    const double alto = punto(n, pa);   // the plane is n . y = alto, alto > 0 around the origin
    return alto > 0. ? punto(n, x) / alto - 1. : INFINITY;
}

#define EXCESO_ADMITIDO 1e-8    // beyond a face by less than this share of its radius: on it
#define PROD_EXACTO 1e-14       // the least determinant of a face added exactly
#define SOBRE_ARCO 1e-11        // a determinant this small: on the edge's great circle (as caras_de)

// Whether splitting edge e at direction u leaves every half positively
// oriented (checked before anything changes).
static BOOL particion_valida(const pesimos_t *p, uint32_t e, v3_t u)
{
    const uint32_t d = p->aristas.lista[e].vert[0], ee = p->aristas.lista[e].vert[1];
    for (uint32_t t = 0; t < p->triangulos.numero; t++) {
        const triangulo_pesimo_t &tr = p->triangulos.lista[t];
        int k = 0;
        while (k < 3 && tr.arista[k] != e) k++;
        if (k == 3) continue;
        const v3_t uh = direccion(p, vertice_tri(p, tr, (k + 2) % 3));
        const v3_t ud = direccion(p, d), ue = direccion(p, ee);
        const double o1 = tr.sentido[k] == 0 ? det3(ud, u, uh) : det3(u, ud, uh);
        const double o2 = tr.sentido[k] == 0 ? det3(u, ue, uh) : det3(ue, u, uh);
        if (!(o1 > PROD_EXACTO) || !(o2 > PROD_EXACTO)) return FALSO;
    }
    return CIERTO;
}

// Adds x exactly: a new vertex inside the cone of the face that holds u,
// or the split of the edge whose great circle u lies on exactly.
// EXACTO_IMPOSIBLE, nothing changed, when neither can be done safely (a
// sliver face, a split that would leave a half not positive).
typedef enum { EXACTO_HECHO, EXACTO_FALLO, EXACTO_IMPOSIBLE } res_exacto_t;
static res_exacto_t inserta_exacto(pesimos_t *p, v3_t x, double r)
{
    const v3_t u = escala_v(x, 1. / r);
    for (uint32_t t : caras_de(p, u)) {
        if (!(exceso_cara(p, t, x) > EXCESO_ADMITIDO)) continue;
        const triangulo_pesimo_t tr = p->triangulos.lista[t];
        const uint32_t a = vertice_tri(p, tr, 0), b = vertice_tri(p, tr, 1), c = vertice_tri(p, tr, 2);
        const v3_t ua = direccion(p, a), ub = direccion(p, b), uc = direccion(p, c);
        const double p1 = det3(ua, ub, u), p2 = det3(ub, uc, u), p3 = det3(uc, ua, u);
        if (p1 > PROD_EXACTO && p2 > PROD_EXACTO && p3 > PROD_EXACTO) {
            const uint32_t h = nuevo_vertice(p, r, u);
            const uint32_t ha = nueva_arista(p, h, a), hb = nueva_arista(p, h, b), hc = nueva_arista(p, h, c);
            nuevo_triangulo(p, triangulo(p, h, hb, b, tr.arista[1], c, hc));
            nuevo_triangulo(p, triangulo(p, h, hc, c, tr.arista[2], a, ha));
            s_cambios++;
        p->triangulos.lista[t] = triangulo(p, a, tr.arista[0], b, hb, h, ha);
            return limpia_desde(p, h) ? EXACTO_HECHO : EXACTO_FALLO;
        }
        // on the great circle of one edge within rounding (a border point,
        // or a point the near-edge rule moved off the edge along the
        // normal of its plane, which is the direction of the face's third
        // vertex): split that edge at x, laid on the circle exactly
        const double pk[3] = {p1, p2, p3};
        for (int k = 0; k < 3; k++) {
            if (fabs(pk[k]) > SOBRE_ARCO || pk[(k + 1) % 3] <= PROD_EXACTO || pk[(k + 2) % 3] <= PROD_EXACTO) continue;
            const uint32_t e = tr.arista[k];
            const v3_t ue0 = direccion(p, p->aristas.lista[e].vert[0]), ue1 = direccion(p, p->aristas.lista[e].vert[1]);
            v3_t n = cruz(ue0, ue1);
            const double nn = sqrt(punto(n, n));
            if (!(nn > 0.)) continue;
            n = escala_v(n, 1. / nn);
            v3_t us = resta(u, escala_v(n, punto(u, n)));
            const double us_norma = sqrt(punto(us, us));
            if (!(us_norma > 0.)) continue;
            us = escala_v(us, 1. / us_norma);
            if (!particion_valida(p, e, us)) continue;
            return parte_arista(p, e, r, us) ? EXACTO_HECHO : EXACTO_FALLO;
        }
    }
    return EXACTO_IMPOSIBLE;
}

// Raises radii of every face covering u whose plane leaves x outside until
// the face holds x.  Along u a face's radius is 1 / sum(l_i / R_i), l the
// weights of u on its directions; the vertices are taken largest term first
// (a starting vertex of radius 1e-6 before a real one): the first whose
// raise alone is enough is raised just that much, and one that cannot do
// it alone goes to the radius that gives it its share of the sum, about
// the point's own (r sum(l)), so that no vertex is raised far beyond the
// point.  Raising a radius only moves faces outwards, so nothing already
// held is lost.
static void eleva(pesimos_t *p, v3_t x, double r)
{
    const v3_t u = escala_v(x, 1. / r);
    for (uint32_t t : caras_de(p, u)) {
        if (!(exceso_cara(p, t, x) > 0.)) continue;
        const triangulo_pesimo_t &tr = p->triangulos.lista[t];
        const uint32_t v[3] = {vertice_tri(p, tr, 0), vertice_tri(p, tr, 1), vertice_tri(p, tr, 2)};
        const v3_t ua = direccion(p, v[0]), ub = direccion(p, v[1]), uc = direccion(p, v[2]);
        const double d = det3(ua, ub, uc);
        if (!(d > 0.)) continue;
        double l[3] = {det3(u, ub, uc) / d, det3(ua, u, uc) / d, det3(ua, ub, u) / d};
        double suma_l = 0.;
        for (double &li : l) suma_l += li = std::max(li, 0.);
        const double objetivo = 1. / (r * (1. + 1e-12));
        int orden[3] = {0, 1, 2};
        auto termino = [&](int i) { return l[i] / p->vertices.lista[v[i]].peso; };
        std::sort(orden, orden + 3, [&](int a, int b) { return termino(a) > termino(b); });
        for (int i : orden) {
            const double suma = termino(0) + termino(1) + termino(2);
            if (suma <= objetivo || !(l[i] > 0.)) break;
            const double resto = suma - termino(i);
            double &R = p->vertices.lista[v[i]].peso;
            if (resto < objetivo) {
                R = std::max(R, l[i] / (objetivo - resto));
                break;
            }
            R = std::max(R, suma_l / objetivo);
        }
    }
}

// After the steps above: x inside or on the envelope, whatever they did.
// FALSO on a structure fault or a direction that no face covers (reported).
static BOOL sostiene(pesimos_t *p, v3_t x, double r)
{
    const v3_t u = escala_v(x, 1. / r);
    const std::vector<uint32_t> caras = caras_de(p, u);
    if (caras.empty()) {
        falla("cubierta", __LINE__, "direcci\xa2n sin tri\xa0ngulo entre %u v\x82rtices", (unsigned)p->vertices.numero);
        return FALSO;
    }
    BOOL dentro = CIERTO;
    for (uint32_t t : caras) {
        if (!(exceso_cara(p, t, x) > EXCESO_ADMITIDO)) continue;
        // at a vertex of the face (a point just added, or one that raised a
        // vertex), the plane's rounding on a face that meets the tiny
        // starting vertices is no excess
        const triangulo_pesimo_t &tr = p->triangulos.lista[t];
        BOOL en_vertice = FALSO;
        for (int k = 0; k < 3; k++) {
            const uint32_t v = vertice_tri(p, tr, k);
            const v3_t c = cruz(u, direccion(p, v));
            if (punto(c, c) < 1e-24 && p->vertices.lista[v].peso >= r * (1. - 1e-12)) en_vertice = CIERTO;
        }
        if (!en_vertice) dentro = FALSO;
    }
    if (dentro) return CIERTO;
    switch (inserta_exacto(p, x, r)) {
    case EXACTO_HECHO: return CIERTO;   // x is a vertex now
    case EXACTO_FALLO: return FALSO;
    case EXACTO_IMPOSIBLE: break;
    }
    eleva(p, x, r);
    return CIERTO;
}

BOOL pesimos_anyade_punto(const double *c1, const double *c2, const double *c3, pesimos_t *pesimos)
{
    ASERTO_PUNTERO(c1);
    ASERTO_PUNTERO(c2);
    ASERTO_PUNTERO(c3);
    ASERTO_PUNTERO(pesimos);
    if (c1 == NULL || c2 == NULL || c3 == NULL || pesimos == NULL) return FALSO;
    if (!std::isfinite(*c1) || !std::isfinite(*c2) || !std::isfinite(*c3)) {
        aviso_interno("Esfuerzo no finito (%g, %g, %g): no entra en la envolvente", FALSO, *c1, *c2, *c3);
        return FALSO;
    }
    pesimos_t *p = pesimos;
    v3_t x = v3(*c3, *c1, *c2);
    double r = sqrt(punto(x, x));
    if (r == 0.) return CIERTO;
    if (!std::isfinite(r)) {
        aviso_interno("Esfuerzo no finito (%g, %g, %g): no entra en la envolvente", FALSO, *c1, *c2, *c3);
        return FALSO;
    }
    if (en_prueba() && !estructura_correcta(p)) return FALSO;
    if (!inserta(p, x, r)) return FALSO;
    if (en_prueba() && !estructura_correcta(p)) return FALSO;
    return sostiene(p, x, r);
}

BOOL pesimos_anyade_punto_axil(const double *c1, const double *c2, const double *c3, pesimos_t *pesimos)
{
    ASERTO_PUNTERO(c1);
    ASERTO_PUNTERO(c2);
    if (c1 == NULL || c2 == NULL) return FALSO;
    const double m1 = *c1 * 10., m2 = *c2 * 10.;
    return pesimos_anyade_punto(&m1, &m2, c3, pesimos);
}

// ---- writing

// Whether vertex j dominates vertex a.
static BOOL domina(const vertice_pesimo_t &j, const vertice_pesimo_t &a, int escala, BOOL *iguales)
{
    *iguales = FALSO;
    if (escala == 1) {
        const double axil_j = j.peso * j.N, axil_a = a.peso * a.N;
        if (!(axil_j * axil_a > 0.)) return FALSO;
        if (axil_j == axil_a && j.Mx == a.Mx && j.My == a.My) {
            *iguales = CIERTO;
            return FALSO;
        }
        return fabs(axil_j) >= fabs(axil_a) && j.Mx >= a.Mx && j.My >= a.My;
    }
    const double qj[3] = {j.peso * j.N, j.peso * j.Mx, j.peso * j.My};
    const double qa[3] = {a.peso * a.N, a.peso * a.Mx, a.peso * a.My};
    if (qj[0] == qa[0] && qj[1] == qa[1] && qj[2] == qa[2]) {
        *iguales = CIERTO;
        return FALSO;
    }
    return qj[0] >= qa[0] && qj[1] >= qa[1] && qj[2] >= qa[2];
}

BOOL pesimos_graba(pesimos_t *pesimos, FILE *fichero, int escala)
{
    ASERTO_PUNTERO(pesimos);
    ASERTO_PUNTERO(fichero);
    ASERTO(escala == 0 || escala == 1);
    if (pesimos == NULL || fichero == NULL) return FALSO;
    pesimos_t *p = pesimos;
    if (p->aristas.numero > 0) {   // an envelope read from a file has no faces to clean
        if (!estructura_correcta(p)) return FALSO;
        anillo_t anillo;
        for (uint32_t v = 0; v < p->vertices.numero; v++)
            if (construye_anillo(p, v, anillo) == ANILLO_ROTO) return FALSO;
        BOOL eliminado = CIERTO;
        while (eliminado && p->triangulos.numero > 0) {
            eliminado = FALSO;
            for (uint32_t v = 0; v < p->vertices.numero;) {
                const res_elim_t r = elimina_vertice(p, v);
                if (r == ELIM_FALLO) return FALSO;
                if (r == ELIM_ELIMINADO) eliminado = CIERTO;
                else v++;
            }
        }
    }
    std::vector<uint32_t> escritos;
    for (uint32_t a = 0; a < p->vertices.numero; a++) {
        if (!(p->vertices.lista[a].peso > RADIO_ESCRITO)) continue;
        BOOL dominado = FALSO;
        for (uint32_t j = 0; j < p->vertices.numero && !dominado; j++) {
            if (j == a) continue;
            BOOL iguales;
            dominado = domina(p->vertices.lista[j], p->vertices.lista[a], escala, &iguales);
            if (iguales) {
                error_interno(escala == 1 ? "axil_i != axil_j || excx_i != excx_j || excy_i != excy_j"
                                          : "qx_i != qx_j || qy_i != qy_j || t_i != t_j",
                              MODULO_FUENTE, __LINE__);
                return FALSO;
            }
        }
        if (!dominado) escritos.push_back(a);
    }
    if (escritos.size() > UINT16_MAX) {
        aviso_interno("Envolvente de %u v\x82rtices: no cabe en su contador", FALSO, (unsigned)escritos.size());
        return FALSO;
    }
    const uint16_t n = (uint16_t)escritos.size();
    lc_fwrite(&n, 2, 1, fichero, MODULO_FUENTE, __LINE__);
    const double f = escala == 1 ? 10. : 1.;
    for (uint32_t a : escritos) {
        const vertice_pesimo_t &v = p->vertices.lista[a];
        const double t[3] = {v.peso * v.N, v.peso * v.Mx / f, v.peso * v.My / f};
        lc_fwrite(t, 8, 3, fichero, MODULO_FUENTE, __LINE__);
    }
    return CIERTO;
}

void pesimos_fin_pilar(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    const uint16_t cero = 0;
    lc_fwrite(&cero, 2, 1, fichero, MODULO_FUENTE, __LINE__);
}
