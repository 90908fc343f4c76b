// Tests of the cut tables of two polygons.
//
// The fixtures are drawn on a grid so that every meeting point is known:
// crossings, vertices on edges, shared vertices and collinear overlaps.  Each
// case checks the relation, where the meeting points were paired, and the
// invariants every caller relies on (equal table lengths, indices in range,
// no index twice, each pair on one point, the copies holding the original
// vertices in order).  Any report ends the test program: a box with nothing
// queued answers Abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "plat_caja.h"
#include "polig_c_cortes.h"
#include "prueba_geometria.h"
#include "prueba_unidad.h"

namespace {

typedef std::pair<double, double> Pt;
typedef std::vector<Pt> Puntos;

constexpr auto &crea = prueba_array_de_puntos;
constexpr auto &puntos = prueba_puntos_de_array;

constexpr auto &rectangulo = prueba_rectangulo;

bool iguales(const Pt &a, const Pt &b)
{
    return std::abs(a.first - b.first) <= 0.00005 && std::abs(a.second - b.second) <= 0.00005;
}

// The six outputs of one call, read back into plain vectors.
struct Tablas {
    int relacion = -1;
    bool nulas = true;
    Puntos punto[2];
    std::string tipo[2];
    std::vector<uint32_t> corte[2];

    // The points where the tables pair the copies, sorted.
    std::vector<Pt> pares() const
    {
        std::vector<Pt> p;
        for (uint32_t k : corte[0])
            p.push_back(punto[0][k]);
        std::sort(p.begin(), p.end());
        return p;
    }
    char codigo(int lado, const Pt &q) const
    {
        for (size_t k = 0; k < punto[lado].size(); k++)
            if (iguales(punto[lado][k], q))
                return tipo[lado][k];
        return '-';
    }
};

Tablas cortes(const Puntos &obj, const Puntos &inter, BOOL estricto,
              decltype(&polig_cortes) calcula = &polig_cortes)
{
    array_t *a = crea(obj), *b = crea(inter);
    array_t *t[6] = {NULL, NULL, NULL, NULL, NULL, NULL};
    Tablas r;
    r.relacion = calcula(a, b, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], estricto);
    r.nulas = std::all_of(t, t + 6, [](array_t *x) { return x == NULL; });
    if (!r.nulas) {
        for (int l = 0; l < 2; l++) {
            r.punto[l] = puntos(t[l]);
            for (uint32_t k = 0; k < arr_GetNumElementos(t[2 + l]); k++)
                r.tipo[l] += arr_GetChar(t[2 + l], k);
            for (uint32_t k = 0; k < arr_GetNumElementos(t[4 + l]); k++)
                r.corte[l].push_back(arr_GetULong(t[4 + l], k));
        }
    }
    for (array_t *x : t)
        if (x != NULL)
            arr_Destruir(x);
    arr_Destruir(a);
    arr_Destruir(b);
    return r;
}

// What every caller of the tables relies on.
// (con_orden: the copies hold the original vertices; a needle's tip may go.)
void comprueba_invariantes(const Tablas &t, const Puntos &obj, const Puntos &inter,
                           const std::string &nombre, bool con_orden = true)
{
    ASSERT_FALSE(t.nulas) << nombre;
    ASSERT_EQ(t.corte[0].size(), t.corte[1].size()) << nombre;
    const Puntos *orig[2] = {&obj, &inter};
    for (int l = 0; l < 2; l++) {
        EXPECT_EQ(t.tipo[l].size(), t.punto[l].size()) << nombre;
        std::set<uint32_t> vistos;
        for (uint32_t k : t.corte[l]) {
            EXPECT_LT(k, t.punto[l].size()) << nombre;
            EXPECT_TRUE(vistos.insert(k).second) << nombre << ": index " << k << " twice";
        }
        for (char c : t.tipo[l])
            EXPECT_NE(std::string("ipfc").find(c), std::string::npos) << nombre << ": code " << c;
        // The original vertices appear in the copy in their order.
        size_t j = 0;
        for (const Pt &q : *orig[l]) {
            if (!con_orden)
                break;
            while (j < t.punto[l].size() && !iguales(t.punto[l][j], q))
                j++;
            EXPECT_LT(j, t.punto[l].size()) << nombre << ": vertex lost";
        }
    }
    for (size_t k = 0; k < t.corte[0].size(); k++) {
        if (t.corte[0][k] < t.punto[0].size() && t.corte[1][k] < t.punto[1].size()) {
            EXPECT_TRUE(iguales(t.punto[0][t.corte[0][k]], t.punto[1][t.corte[1][k]])) << nombre;
        }
    }
}

class Cortes : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override
    {
        EXPECT_EQ(plat_caja_num_mostradas(), 0) << "unexpected report";
        plat_caja_reinicia();
    }
    UnidadPrueba unidad;
};

const Puntos CUADRADO = rectangulo(0, 0, 2, 2);
const Puntos PEINE = {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3},
                      {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const Puntos U = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST_F(Cortes, RelacionYPuntosDeEncuentro)
{
    const struct {
        const char *nombre;
        Puntos obj, inter;
        BOOL estricto;
        int relacion;
        std::vector<Pt> pares;
    } casos[] = {
        {"side by side", CUADRADO, rectangulo(2, 0, 4, 2), FALSO, POLIG_SEPARADOS, {}},
        {"touching at a corner", CUADRADO, rectangulo(2, 2, 4, 4), FALSO, POLIG_SEPARADOS, {}},
        {"apart inside the extent", U, rectangulo(1.2, 1.2, 1.8, 1.8), CIERTO, POLIG_SEPARADOS, {}},
        {"shifted by half a side", CUADRADO, rectangulo(1, 1, 3, 3), CIERTO, POLIG_SE_CORTAN, {{1, 2}, {2, 1}}},
        {"small inside big", rectangulo(0.5, 0.5, 1, 1), CUADRADO, CIERTO, POLIG_OBJ_DENTRO, {}},
        {"big around small", CUADRADO, rectangulo(0.5, 0.5, 1, 1), CIERTO, POLIG_INT_DENTRO, {}},
        {"inside along an edge", rectangulo(0, 0, 1, 2), CUADRADO, CIERTO, POLIG_OBJ_DENTRO, {{1, 0}, {1, 2}}},
        {"the same square", CUADRADO, CUADRADO, CIERTO, POLIG_IGUALES, {}},
        {"the same square, a vertex more", CUADRADO, {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, CIERTO, POLIG_IGUALES, {{2, 1}}},
        {"overlapping edges", CUADRADO, rectangulo(1, 0, 3, 2), CIERTO, POLIG_SE_CORTAN, {{1, 0}, {1, 2}, {2, 0}, {2, 2}}},
        {"cross of two bars", rectangulo(0, 1, 3, 2), rectangulo(1, 0, 2, 3), CIERTO, POLIG_SE_CORTAN, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"apex touching a side from outside", CUADRADO, {{1, 0}, {0.5, -1}, {1.5, -1}}, FALSO, POLIG_SEPARADOS, {}},
        {"apex touching a side from inside", CUADRADO, {{1, 0}, {1.5, 1}, {0.5, 1}}, CIERTO, POLIG_INT_DENTRO, {}},
        {"an outline through a point of a side", CUADRADO, {{0.5, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}}, CIERTO, POLIG_SE_CORTAN, {{1, 0}, {2, 1}}},
        // Where the U leaves the bar's edge down into its notch: a meeting.
        {"U and a bar over both arms", U, rectangulo(0, 2, 3, 3), FALSO, POLIG_SEPARADOS, {{1, 2}, {2, 2}}},
        {"comb and a bar across the teeth", PEINE, rectangulo(-1, 2, 8, 2.5), CIERTO, POLIG_SE_CORTAN,
         {{0, 2}, {0, 2.5}, {1, 2}, {1, 2.5}, {2, 2}, {2, 2.5}, {3, 2}, {3, 2.5},
          {4, 2}, {4, 2.5}, {5, 2}, {5, 2.5}, {6, 2}, {6, 2.5}, {7, 2}, {7, 2.5}}},
    };
    for (const auto &k : casos)
        for (int orden = 0; orden < 2; orden++) {
            const std::string nombre = std::string(k.nombre) + (orden ? " (int, obj)" : " (obj, int)");
            const Puntos &obj = orden ? k.inter : k.obj, &inter = orden ? k.obj : k.inter;
            const Tablas t = cortes(obj, inter, k.estricto);
            int esperada = k.relacion;
            if (orden && esperada == POLIG_OBJ_DENTRO)
                esperada = POLIG_INT_DENTRO;
            else if (orden && esperada == POLIG_INT_DENTRO)
                esperada = POLIG_OBJ_DENTRO;
            EXPECT_EQ(t.relacion, esperada) << nombre;
            comprueba_invariantes(t, obj, inter, nombre);
            std::vector<Pt> pares = k.pares;
            std::sort(pares.begin(), pares.end());
            EXPECT_EQ(t.pares(), pares) << nombre;
        }
}

TEST_F(Cortes, PuntosRepetidosEnElPuntoDeEncuentro)
{
    // The neighbours of a vertex that meets the other's edge are the
    // vertices right before and after it (and its copy), even when they
    // repeat its point: such a neighbour lies on the line of the edge, so a
    // repeated apex touching a side is not told apart as a touch and its
    // first meeting is recorded; the relation stays that of the touch.  A
    // vertex meeting a vertex is matched by the boundary marks, not paired.
    const Puntos cuadrado_repetido = {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
    const struct {
        const char *nombre;
        Puntos obj, inter;
        BOOL estricto;
        int relacion;
        std::vector<Pt> pares;
    } casos[] = {
        {"repeated apex touching a side from outside", CUADRADO, {{1, 0}, {1, 0}, {0.5, -1}, {1.5, -1}}, FALSO, POLIG_SEPARADOS, {{1, 0}}},
        {"repeated apex touching a side from inside", CUADRADO, {{1, 0}, {1, 0}, {1.5, 1}, {0.5, 1}}, CIERTO, POLIG_INT_DENTRO, {{1, 0}}},
        {"apex touching a repeated vertex from outside", cuadrado_repetido, {{1, 0}, {0.5, -1}, {1.5, -1}}, FALSO, POLIG_SEPARADOS, {}},
        {"outline through a repeated point of a side", CUADRADO, {{0.5, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}, {1, 0}}, CIERTO, POLIG_SE_CORTAN, {{1, 0}, {2, 1}}},
        {"outline through a side at a repeated vertex", cuadrado_repetido, {{0.5, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}}, CIERTO, POLIG_SE_CORTAN, {{2, 1}}},
    };
    for (const auto &k : casos)
        for (int orden = 0; orden < 2; orden++) {
            const std::string nombre = std::string(k.nombre) + (orden ? " (int, obj)" : " (obj, int)");
            const Puntos &obj = orden ? k.inter : k.obj, &inter = orden ? k.obj : k.inter;
            const Tablas t = cortes(obj, inter, k.estricto);
            int esperada = k.relacion;
            if (orden && esperada == POLIG_OBJ_DENTRO)
                esperada = POLIG_INT_DENTRO;
            else if (orden && esperada == POLIG_INT_DENTRO)
                esperada = POLIG_OBJ_DENTRO;
            EXPECT_EQ(t.relacion, esperada) << nombre;
            comprueba_invariantes(t, obj, inter, nombre);
            std::vector<Pt> pares = k.pares;
            std::sort(pares.begin(), pares.end());
            EXPECT_EQ(t.pares(), pares) << nombre;
        }
}

TEST_F(Cortes, CodigosDeLosVertices)
{
    // Squares shifted by half a side: each has one vertex inside the other,
    // and the two crossings are inserted into both copies.
    const Tablas t = cortes(CUADRADO, rectangulo(1, 1, 3, 3), CIERTO);
    EXPECT_EQ(t.punto[0], Puntos({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
    EXPECT_EQ(t.tipo[0], "ppcicp");
    EXPECT_EQ(t.punto[1], Puntos({{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}}));
    EXPECT_EQ(t.tipo[1], "icpppc");

    // A vertex of one on the boundary of the other, a vertex inserted where
    // the apex touches.
    const Tablas toca = cortes(CUADRADO, {{1, 0}, {0.5, -1}, {1.5, -1}}, FALSO);
    EXPECT_EQ(toca.codigo(1, {1, 0}), POLIG_FRONTERA);
    EXPECT_EQ(toca.codigo(0, {1, 0}), POLIG_CORTE);
    EXPECT_EQ(toca.codigo(1, {0.5, -1}), POLIG_FUERA);

    const Tablas iguales_ = cortes(CUADRADO, CUADRADO, CIERTO);
    EXPECT_EQ(iguales_.tipo[0], "ffff");
    EXPECT_EQ(iguales_.tipo[1], "ffff");
}

TEST_F(Cortes, PruebaDeExtensiones)
{
    // The extents meet within 0.00005: only the tolerant test lets them on.
    const Puntos a = rectangulo(0, 0, 1, 1), b = rectangulo(1.00003, 0, 2, 1);
    const Tablas estricto = cortes(a, b, CIERTO);
    EXPECT_EQ(estricto.relacion, POLIG_SEPARADOS);
    EXPECT_TRUE(estricto.nulas);
    const Tablas tolerante = cortes(a, b, FALSO);
    EXPECT_EQ(tolerante.relacion, POLIG_SEPARADOS);
    EXPECT_FALSE(tolerante.nulas);
    // A gap of 0.0002 is apart even for the tolerant test.
    EXPECT_TRUE(cortes(a, rectangulo(1.0002, 0, 2, 1), FALSO).nulas);
    // Sharing an edge exactly: the strict test refuses, the tolerant one
    // computes the tables that a union needs.
    EXPECT_TRUE(cortes(a, rectangulo(1, 0, 2, 1), CIERTO).nulas);
    EXPECT_FALSE(cortes(a, rectangulo(1, 0, 2, 1), FALSO).nulas);
}

TEST_F(Cortes, ComprobacionTrasCadaEncuentro)
{
    // Under ENPRUEBA the tables are checked after every meeting; a comb laid
    // over a comb makes crossings, overlaps and vertices on edges.
    unidad.pon("ENPRUEBA", "1");
    Puntos otro = PEINE;
    for (auto &q : otro)
        q = {q.first + 0.5, 4.0 - q.second};
    std::reverse(otro.begin(), otro.end());
    const Tablas t = cortes(PEINE, otro, CIERTO);
    unidad.quita("ENPRUEBA");
    EXPECT_EQ(t.relacion, POLIG_SE_CORTAN);
    comprueba_invariantes(t, PEINE, otro, "combs");
    EXPECT_FALSE(t.corte[0].empty());
}

// n vertices at equal angle steps about (xc, yc), each at a radius drawn
// between 0.3 and 1: two of them 1.2 apart cross hundreds of times.
Puntos estrella_de_pinchos(int n, double xc, double yc, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_real_distribution<double> radio(0.3, 1.0);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = 2.0 * M_PI * i / n, r = radio(gen);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

double orientacion(const Pt &a, const Pt &b, const Pt &c)
{
    return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
}

// Every proper crossing of the two outlines, edge by edge.
std::vector<Pt> cruces_directos(const Puntos &a, const Puntos &b)
{
    std::vector<Pt> r;
    for (size_t i = 0; i < a.size(); i++)
        for (size_t j = 0; j < b.size(); j++) {
            const Pt &p = a[i], &q = a[(i + 1) % a.size()], &u = b[j], &v = b[(j + 1) % b.size()];
            const double o1 = orientacion(p, q, u), o2 = orientacion(p, q, v);
            const double o3 = orientacion(u, v, p), o4 = orientacion(u, v, q);
            if ((o1 > 0) == (o2 > 0) || (o3 > 0) == (o4 > 0))
                continue;
            const double t = o3 / (o3 - o4);
            r.push_back({p.first + t * (q.first - p.first), p.second + t * (q.second - p.second)});
        }
    std::sort(r.begin(), r.end());
    return r;
}

// Inside by the crossings of a ray upwards, for points well away from the outline.
bool dentro(const Puntos &pol, const Pt &q)
{
    bool d = false;
    for (size_t i = 0, j = pol.size() - 1; i < pol.size(); j = i++) {
        const Pt &a = pol[i], &b = pol[j];
        if ((a.first > q.first) != (b.first > q.first) &&
            q.second < a.second + (q.first - a.first) * (b.second - a.second) / (b.first - a.first))
            d = !d;
    }
    return d;
}

double distancia_al_contorno(const Puntos &pol, const Pt &q)
{
    double d = HUGE_VAL;
    for (size_t i = 0; i < pol.size(); i++) {
        const Pt &a = pol[i], &b = pol[(i + 1) % pol.size()];
        const double dx = b.first - a.first, dy = b.second - a.second;
        const double t = std::clamp(((q.first - a.first) * dx + (q.second - a.second) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        d = std::min(d, std::hypot(q.first - a.first - t * dx, q.second - a.second - t * dy));
    }
    return d;
}

TEST_F(Cortes, EstrellasDePinchosContraUnCalculoDirecto)
{
    // Hundreds of points go into the copies of two spiky stars, most of them
    // onto edges already cut.  Every crossing is paired once, on its point
    // (crossings closer than the tolerance are one meeting, and one at a
    // hair from a vertex is met there), and every vertex of a copy that is
    // not a meeting point is coded by where it lies in the other polygon.
    for (const unsigned semilla : {5u, 11u, 23u}) {
        const Puntos a = estrella_de_pinchos(300, 0.0, 0.0, semilla);
        const Puntos b = estrella_de_pinchos(300, 1.2, 0.0, semilla + 1);
        const std::vector<Pt> cruces = cruces_directos(a, b);
        ASSERT_GT(cruces.size(), 100u);
        const auto cerca = [](const Pt &p, const Pt &q) {
            return std::abs(p.first - q.first) < 1e-4 && std::abs(p.second - q.second) < 1e-4;
        };
        size_t encuentros = 0;   // the crossings, those within 1e-4 of an earlier one not counted
        for (size_t k = 0; k < cruces.size(); k++)
            if (std::none_of(cruces.begin(), cruces.begin() + (long)k, [&](const Pt &o) { return cerca(o, cruces[k]); }))
                encuentros++;
        for (int orden = 0; orden < 2; orden++) {
            const std::string nombre = "seed " + std::to_string(semilla) + (orden ? " (b, a)" : " (a, b)");
            const Puntos &obj = orden ? b : a, &inter = orden ? a : b;
            const Tablas t = cortes(obj, inter, CIERTO);
            EXPECT_EQ(t.relacion, POLIG_SE_CORTAN) << nombre;
            comprueba_invariantes(t, obj, inter, nombre, false);
            const std::vector<Pt> pares = t.pares();
            EXPECT_GE(pares.size(), encuentros) << nombre;
            EXPECT_LE(pares.size(), cruces.size()) << nombre;
            for (const Pt &c : cruces)
                EXPECT_TRUE(std::any_of(pares.begin(), pares.end(), [&](const Pt &q) { return cerca(q, c); }))
                    << nombre << ": crossing (" << c.first << ", " << c.second << ")";
            for (const Pt &q : pares)
                EXPECT_TRUE(std::any_of(cruces.begin(), cruces.end(), [&](const Pt &c) { return cerca(q, c); }))
                    << nombre << ": pair (" << q.first << ", " << q.second << ")";
            for (int lado = 0; lado < 2; lado++) {
                const Puntos &otro = lado == 0 ? inter : obj;
                for (size_t k = 0; k < t.punto[lado].size(); k++) {
                    const Pt &q = t.punto[lado][k];
                    if (t.tipo[lado][k] == 'c' || distancia_al_contorno(otro, q) < 1e-4)
                        continue;
                    EXPECT_EQ(t.tipo[lado][k], dentro(otro, q) ? 'i' : 'p') << nombre << ": vertex " << k;
                }
            }
        }
    }
}

TEST_F(Cortes, SalidaOcupadaSeInforma)
{
    auto llama_con_salida_ocupada = [] {
        array_t *a = crea(CUADRADO), *b = crea(CUADRADO);
        array_t *t[6] = {arr_Crear(0, elem_PUNTO2D, 0), NULL, NULL, NULL, NULL, NULL};
        polig_cortes(a, b, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], CIERTO);
    };
    EXPECT_EXIT(llama_con_salida_ocupada(), testing::ExitedWithCode(4), "");
}

TEST_F(Cortes, AjustaUnVerticeQueAsomaPoco)
{
    const struct {
        const char *nombre;
        Puntos inter;
        bool dentro;
        bool movido;
    } casos[] = {
        {"inside", {{0.5, 0.5}, {1.5, 1}, {0.5, 1.5}}, true, false},
        {"the container itself", CUADRADO, true, false},
        {"one vertex 0.0001 outside", {{0.5, 0.5}, {2.0001, 1}, {0.5, 1.5}}, true, true},
        {"one vertex 0.01 outside", {{0.5, 0.5}, {2.01, 1}, {0.5, 1.5}}, false, false},
        {"two vertices 0.0001 outside", {{0.5, 0.5}, {2.0001, 0.8}, {2.0001, 1.2}, {0.5, 1.5}}, false, false},
    };
    for (const auto &k : casos) {
        array_t *obj = crea(CUADRADO), *inter = crea(k.inter);
        EXPECT_EQ(polig_ajusta_puntos_de_corte(obj, inter) != FALSO, k.dentro) << k.nombre;
        const Puntos despues = puntos(inter);
        EXPECT_EQ(despues != k.inter, k.movido) << k.nombre;
        if (k.movido) {
            for (const Pt &q : despues)
                EXPECT_LE(q.first, 2.0) << k.nombre;
            EXPECT_EQ(cortes(CUADRADO, despues, CIERTO).relacion, POLIG_INT_DENTRO) << k.nombre;
        }
        EXPECT_EQ(puntos(obj), CUADRADO) << k.nombre;
        arr_Destruir(obj);
        arr_Destruir(inter);
    }
}

}   // namespace

TEST_F(Cortes, ToqueEnLaPuntaDeUnaAgujaQueSeQuita)
{
    // b's upper edge passes 2.9e-6 from the tip of a's narrow notch and only
    // touches it; b's lower edge crosses both sides of the notch within the
    // tolerance, so the notch goes as a needle.  Located again, b's touching
    // point lies inside a and keeps no pair; no vertex of a's copy strays
    // from a's outline.  The plain tables leave that point to be put later
    // on a's far edge.
    const Puntos a = {{0.0, 0.0},
                      {0.6281555898982124, -0.12720611478353158},
                      {0.31456829221665217, -0.06287978553360833},
                      {0.6023566919110411, -0.12001293116494714},
                      {0.5745748435286364, -0.00036101606898144585}};
    const Puntos b = {{0.6317066156325548, -0.040057903993536294},
                      {0.21028866015392034, -0.07038781389946007},
                      {0.6881636182455856, -0.03834143411987848}};
    const Pt toque = {0.3145788, -0.06288194};
    const auto distancia = [](const Pt &q, const Puntos &p) {
        double d = 1e9;
        for (size_t k = 0; k < p.size(); k++) {
            const Pt &u = p[k], &w = p[(k + 1) % p.size()];
            const double dx = w.first - u.first, dy = w.second - u.second;
            double t = ((q.first - u.first) * dx + (q.second - u.second) * dy) / (dx * dx + dy * dy);
            t = std::clamp(t, 0.0, 1.0);
            d = std::min(d, std::hypot(q.first - u.first - t * dx, q.second - u.second - t * dy));
        }
        return d;
    };
    for (int orden = 0; orden < 2; orden++) {
        const Puntos &obj = orden ? b : a, &inter = orden ? a : b;
        const int la = orden ? 1 : 0;
        const Tablas t = cortes(obj, inter, CIERTO, &polig_cortes_reubica_toques);
        EXPECT_EQ(t.relacion, POLIG_SE_CORTAN) << orden;
        EXPECT_EQ(t.codigo(1 - la, toque), POLIG_DENTRO) << orden;
        // The four crossings of b's edges with a's outer edges, and the
        // crossing at the needle's base.
        ASSERT_EQ(t.corte[0].size(), 5u) << orden;
        ASSERT_EQ(t.corte[1].size(), 5u) << orden;
        for (size_t k = 0; k < 5; k++)
            EXPECT_TRUE(iguales(t.punto[0][t.corte[0][k]], t.punto[1][t.corte[1][k]])) << orden;
        for (const Pt &q : t.punto[la])
            EXPECT_LT(distancia(q, a), 1e-5) << orden;
        const Tablas plana = cortes(obj, inter, CIERTO);
        EXPECT_EQ(plana.codigo(1 - la, toque), POLIG_CORTE) << orden;
    }
}
