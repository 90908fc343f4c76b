// The solve at building size: iterative refinement by the normwise
// backward error on spring chains whose solutions are known by hand (well
// and badly conditioned, a near mechanism, a solve that rounds, one that
// does not help), refinement only for the columns that need it; a frame
// solved on one thread and on several, equal to round-off; the listing
// naming the BLAS in use and the threads.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "prueba_galend.h"

namespace {

// ---- a chain of springs k[0..N-1]: node 0 fixed, nodes 1..N free (rows
// 0..N-1), spring i between node i and node i + 1
struct cadena_t {
    std::vector<double> k;
    std::vector<int64_t> colptr, fila;
    std::vector<double> valor;
    gal_matriz_t K{};
    explicit cadena_t(std::vector<double> rigideces) : k(std::move(rigideces))
    {
        const size_t N = k.size();
        colptr.push_back(0);
        for (size_t j = 0; j < N; j++) {
            if (j > 0) fila.push_back((int64_t)j - 1), valor.push_back(-k[j]);
            fila.push_back((int64_t)j), valor.push_back(k[j] + (j + 1 < N ? k[j + 1] : 0.0));
            colptr.push_back((int64_t)fila.size());
        }
        K = gal_matriz_t{N, colptr.data(), fila.data(), valor.data()};
    }
    // A load P at the free end: every spring carries P, u_i = P sum_{j<=i} 1/k_j.
    std::vector<double> a_mano(double P) const
    {
        std::vector<double> u(k.size());
        double s = 0;
        for (size_t i = 0; i < k.size(); i++) u[i] = s += P / k[i];
        return u;
    }
    // The exact solve of the tridiagonal system (its LDL' by hand), column by column.
    BOOL resuelve(const double *R, double *D, size_t m) const
    {
        const size_t N = k.size();
        for (size_t c = 0; c < m; c++) {
            std::vector<double> d(N), y(N);
            for (size_t i = 0; i < N; i++) {
                const double diag = k[i] + (i + 1 < N ? k[i + 1] : 0.0);
                const double l = i > 0 ? -k[i] / d[i - 1] : 0.0;
                d[i] = diag - (i > 0 ? l * -k[i] : 0.0);
                y[i] = R[c * N + i] - (i > 0 ? l * y[i - 1] : 0.0);
            }
            for (size_t i = N; i-- > 0;)
                D[c * N + i] = (y[i] - (i + 1 < N ? -k[i + 1] * D[c * N + i + 1] : 0.0)) / d[i];
        }
        return CIERTO;
    }
};

// A solution rounded to single precision: a backward error near 6e-8.
void a_simple(double *x, size_t n)
{
    for (size_t i = 0; i < n; i++) x[i] = (double)(float)x[i];
}

struct caso_refino_t {
    const char *nombre;
    std::vector<double> k;
    std::vector<bool> redondea;   // per column: the first solution rounded to single precision
    int resolucion;               // 0 exact, 1 a solve that answers zeros (no help)
    std::vector<int> pasos;       // solves each column takes
    bool bajo_limite;             // every column under the bound after refinement
    double tolerancia;            // |u - hand| / max |hand|
};

TEST(Refinamiento, ErrorHaciaAtrasPorColumna)
{
    std::vector<double> blanda(40, 1.0), dura(40, 1.0), alterna(40, 1.0);
    blanda[17] = 1e-12;   // a near mechanism: one spring twelve orders softer
    for (size_t i = 0; i < alterna.size(); i += 2) alterna[i] = 1e10;   // a stiffness contrast of 1e10
    const std::vector<caso_refino_t> casos = {
        {"bien condicionada", dura, {false, false, false}, 0, {0, 0, 0}, true, 1e-13},
        // the forward error of a backward stable solve: up to the condition (1e13 and 1e14) times eps
        {"mal condicionada", alterna, {false, false, false}, 0, {0, 0, 0}, true, 1e-5},
        {"casi mecanismo", blanda, {false, false, false}, 0, {0, 0, 0}, true, 1e-3},
        {"solo la columna redondeada", dura, {false, true, false}, 0, {0, 1, 0}, true, 1e-13},
        // a stiff chain measures the rounding against its large ||K||: refined
        // once to a backward error of eps, its forward error is what the
        // condition leaves of the rounding
        {"redondeada y mal condicionada", alterna, {true, true, true}, 0, {1, 1, 1}, true, 1e-4},
        {"una resolucion que no ayuda", dura, {true, false, false}, 1, {1, 0, 0}, false, 1e-6},
    };
    for (const caso_refino_t &c : casos) {
        const cadena_t cad(c.k);
        const size_t n = c.k.size(), F = c.redondea.size();
        std::vector<double> B(n * F, 0.0), X(n * F), mano;
        auto P = [](size_t h) { return (1.0 + (double)h) / 3.0; };   // the tip load of each column: no float holds u
        for (size_t h = 0; h < F; h++) B[h * n + n - 1] = P(h);
        cad.resuelve(B.data(), X.data(), F);
        for (size_t h = 0; h < F; h++)
            if (c.redondea[h]) a_simple(&X[h * n], n);
        size_t columnas = 0;
        gal_resuelve_t resuelve = [&](const double *R, double *D, size_t m) -> BOOL {
            columnas += m;
            if (c.resolucion == 1) {
                std::fill(D, D + m * n, 0.0);
                return CIERTO;
            }
            return cad.resuelve(R, D, m);
        };
        std::vector<double> antes, despues, residuo;
        std::vector<uint16_t> pasos;
        ASSERT_TRUE(gal_refina(&cad.K, B.data(), X.data(), F, resuelve, &antes, &despues, &pasos, &residuo)) << c.nombre;
        // the bound: 8 eps sqrt(n)
        const double limite = 8 * DBL_EPSILON * std::sqrt((double)n);
        EXPECT_DOUBLE_EQ(gal_error_atras_limite(n), limite);
        size_t esperadas = 0;
        for (size_t h = 0; h < F; h++) {
            EXPECT_EQ(pasos[h], c.pasos[h]) << c.nombre << ", columna " << h;
            esperadas += (size_t)c.pasos[h];
            // a rounded solution starts well above the bound, an exact one under it
            if (c.redondea[h]) {
                EXPECT_GT(antes[h], 10 * limite) << c.nombre << ", columna " << h;
            } else {
                EXPECT_LE(antes[h], limite) << c.nombre << ", columna " << h;
            }
            EXPECT_LE(despues[h], antes[h]) << c.nombre;
            if (c.bajo_limite) {
                EXPECT_LE(despues[h], limite) << c.nombre << ", columna " << h;
            } else if (c.redondea[h]) {
                EXPECT_EQ(despues[h], antes[h]) << c.nombre << ": the useless step is undone";
            }
            // the error by hand: ||b - K x|| / (||K|| ||x|| + ||b||), ||K|| the largest row sum
            double normaK = 0;
            for (size_t i = 0; i < n; i++)
                normaK = std::max(normaK, (i > 0 ? c.k[i] : 0.0) + c.k[i] + (i + 1 < n ? 2 * c.k[i + 1] : 0.0));
            double nr = 0, nx = 0, nr2 = 0;
            for (size_t i = 0; i < n; i++) {
                const double Kx = (i > 0 ? -c.k[i] * X[h * n + i - 1] : 0.0) +
                                  (c.k[i] + (i + 1 < n ? c.k[i + 1] : 0.0)) * X[h * n + i] +
                                  (i + 1 < n ? -c.k[i + 1] * X[h * n + i + 1] : 0.0);
                const double r = B[h * n + i] - Kx;
                nr = std::max(nr, std::fabs(r)), nx = std::max(nx, std::fabs(X[h * n + i])), nr2 += r * r;
            }
            // (at rounding level the two sums differ in their last digits)
            const double errorMano = nr / (normaK * nx + P(h));
            EXPECT_NEAR(despues[h], errorMano, 1e-3 * errorMano + 4 * limite) << c.nombre;
            EXPECT_NEAR(residuo[h], std::sqrt(nr2) / P(h), 1e-3 * residuo[h] + 4 * limite * (normaK * nx + P(h)) / P(h))
                << c.nombre;
            // and the displacements against the hand sums
            const std::vector<double> u = cad.a_mano(P(h));
            for (size_t i = 0; i < n; i++)
                EXPECT_NEAR(X[h * n + i], u[i], c.tolerancia * u[n - 1]) << c.nombre << ", columna " << h << ", nudo " << i + 1;
        }
        EXPECT_EQ(columnas, esperadas) << c.nombre << ": only the columns that need it are solved again";
    }
}

// ---- a frame of the anchor's kind at a small size: nx x ny columns on a
// 6 m grid, beams on every grid line, `pisos` storeys, a force along X or
// Y on every floor in each hypothesis
class Edificio : public Modelo {
protected:
    static const int NXE = 9, NYE = 9;
    static uint32_t parte(int l) { return 1u + (uint32_t)l * (1u + NXE * NYE); }
    static uint32_t nudo(int l, int i, int j) { return parte(l) + 1u + (uint32_t)(j * NXE + i); }
    void edificio(int pisos, uint16_t hipotesis)
    {
        F = hipotesis;
        for (int l = 1; l <= pisos; l++) {
            for (int j = 0; j < NYE; j++)
                for (int i = 0; i < NXE; i++)
                    pilar(6.0 * i, 6.0 * j, 3.0 * (l - 1), 3.0 * l, parte(l - 1), nudo(l - 1, i, j), parte(l), nudo(l, i, j),
                          0.4, 0.4, 2);
            for (int j = 0; j < NYE; j++)
                for (int i = 0; i < NXE; i++) {
                    const double o[3] = {6.0 * i, 6.0 * j, 3.0 * l};
                    if (i + 1 < NXE) {
                        const double e[3] = {6.0 * (i + 1), 6.0 * j, 3.0 * l};
                        barra(o, e, nudo(l, i, j), nudo(l, i + 1, j), parte(l), 0.3, 0.6, 3.0);
                    }
                    if (j + 1 < NYE) {
                        const double e[3] = {6.0 * i, 6.0 * (j + 1), 3.0 * l};
                        barra(o, e, nudo(l, i, j), nudo(l, i, j + 1), parte(l), 0.3, 0.6, 3.0);
                    }
                }
            fuerza_parte(parte(l), 3.0 * l, 10.0 * l);
            if (F > 1) fuerza_parte(parte(l), 3.0 * l, 5.0 * l, 1, FRPARTE_FUERZA_Y);
        }
        fija(parte(0), {1, 2, 3});
        for (int j = 0; j < NYE; j++)
            for (int i = 0; i < NXE; i++) fija(nudo(0, i, j), {1, 2, 3});
        cierra();
    }
    BOOL calcula_con(int hilos, gal_solucion_t *s, std::string *error, FILE *listado = NULL)
    {
        gal_opciones_t op{};
        op.memoria = 0.5;
        op.hilos = hilos;
        op.listado = listado;
        return gal_calcula(&op, s, error);
    }
};

TEST_F(Edificio, UnHiloYVariosIgualesAlRedondeo)
{
    edificio(8, 2);
    gal_solucion_t uno{}, varios{};
    std::string error;
    ASSERT_TRUE(calcula_con(1, &uno, &error)) << error;
    EXPECT_EQ(uno.hilos, 1);
    ASSERT_TRUE(calcula_con(6, &varios, &error)) << error;
    EXPECT_EQ(varios.hilos, 6);
    ASSERT_EQ(uno.u.size(), varios.u.size());
    double mayor = 0;
    for (double v : uno.u) mayor = std::max(mayor, std::fabs(v));
    ASSERT_GT(mayor, 0.0);
    for (size_t i = 0; i < uno.u.size(); i++) EXPECT_NEAR(uno.u[i], varios.u[i], 1e-12 * mayor) << "valor " << i;
    // a sound frame needs no refinement: its first solve is backward stable
    for (uint16_t p : uno.pasosRefino) EXPECT_EQ(p, 0);
    for (double e : uno.errorAntes) EXPECT_LE(e, gal_error_atras_limite(uno.n));
    // the default: the cores this process may use
    gal_solucion_t omision{};
    ASSERT_TRUE(calcula_con(0, &omision, &error)) << error;
    cpu_set_t cj;
    ASSERT_EQ(sched_getaffinity(0, sizeof cj, &cj), 0);
    EXPECT_EQ(omision.hilos, CPU_COUNT(&cj));
    gal_libera(&uno);
    gal_libera(&varios);
    gal_libera(&omision);
}

// The library mapped into this process that defines dgemm_, found from the
// process's own map of files (not from the dynamic linker's answer).
std::vector<std::string> bibliotecas_con_dgemm()
{
    std::ifstream mapa("/proc/self/maps");
    std::string linea;
    std::vector<std::string> r;
    while (std::getline(mapa, linea)) {
        const size_t b = linea.find('/');
        if (b == std::string::npos) continue;
        const std::string ruta = linea.substr(b);
        if (std::find(r.begin(), r.end(), ruta) != r.end() || ruta.find(".so") == std::string::npos) continue;
        void *h = dlopen(ruta.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (h == NULL) continue;
        Dl_info i{};
        void *f = dlsym(h, "dgemm_");
        if (f != NULL && dladdr(f, &i) != 0 && i.dli_fname != NULL) {
            char real[PATH_MAX];
            if (realpath(i.dli_fname, real) != NULL && ruta == real) r.push_back(ruta);
        }
        dlclose(h);
    }
    return r;
}

TEST_F(Edificio, ElListadoNombraLaBlasYLosHilos)
{
    edificio(2, 2);
    const std::string ruta = unidad.en("galend.lst");
    FILE *listado = fopen(ruta.c_str(), "wb");
    ASSERT_NE(listado, nullptr);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula_con(3, &s, &error, listado)) << error;
    fclose(listado);
    std::ifstream f(ruta);
    std::stringstream t;
    t << f.rdbuf();
    const std::string texto = t.str();
    // the library named is one of those mapped here that define dgemm_
    const size_t p = texto.find("BLAS: ");
    ASSERT_NE(p, std::string::npos) << texto;
    const std::string linea = texto.substr(p, texto.find("\r\n", p) - p);
    const std::vector<std::string> mapeadas = bibliotecas_con_dgemm();
    ASSERT_FALSE(mapeadas.empty());
    bool nombrada = false;
    for (const std::string &m : mapeadas) nombrada = nombrada || linea.find(m) != std::string::npos;
    EXPECT_TRUE(nombrada) << linea;
    // the distribution's OpenBLAS is the one the set-up installs and its alternatives choose
    const bool openblas = linea.find("/openblas") != std::string::npos;
    EXPECT_EQ(linea.find("OpenBLAS (") != std::string::npos, openblas) << linea;
    EXPECT_EQ(texto.find("AVISO: BLAS de referencia") != std::string::npos, !openblas) << texto;
    EXPECT_EQ(s.blasReferencia, openblas ? FALSO : CIERTO);
    EXPECT_NE(texto.find("Hilos: 3 (espera "), std::string::npos) << texto;
    EXPECT_NE(texto.find("Hipotesis 2: error hacia atras "), std::string::npos) << texto;
    EXPECT_NE(texto.find("Refinamiento por encima de un error hacia atras de "), std::string::npos) << texto;
    gal_libera(&s);
}

}   // namespace
