// The element files decoded on several threads: the records, the results
// and the first fault met are those of one thread, however many threads
// read and however the records fall in the reading's windows.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "prueba_galend.h"

namespace {

const double H_PILAR = 3, LADO = 0.30;

class LecturaEnHilos : public Modelo {
protected:
    static constexpr int N = 1500;   // more records than one window of the reading holds
    // the head force of cantilever k, along X
    static double P(int k) { return 1 + (k % 37) / 10.0; }
    // N cantilevers h high, each on its own floor parts and nodes, column k
    // pushed at its head by P(k) along X; their foot parts and nodes fixed
    void voladizos()
    {
        F = 1;
        for (int k = 0; k < N; k++) {
            fr_carga_t c{};
            c.hip = 0, c.coefPerm = 1, c.codigo = 0x205, c.num_valores = 3;
            c.valores[0] = P(k);
            cargasPilar = {c};
            const uint32_t b = 4 * (uint32_t)k;
            pilar(6.0 * k, 0, 0, H_PILAR, b + 1, b + 2, b + 3, b + 4, LADO, LADO, 2);
            fija(b + 1, {1, 2, 3});
            fija(b + 2, {1, 2, 3});
        }
        cierra();
    }
    std::string fichero() const
    {
        std::ifstream f(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void escribe(const std::string &bytes) const
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), bytes);
    }
};

// the head's sway of a cantilever pushed at its head, bending and shear:
// P h^3 / (3 E I) + P h / (G Av), I = b^4 / 12, Av = 5/6 b^2, G = E / (2 (1 + nu))
double flecha(double P)
{
    const double I = std::pow(LADO, 4) / 12, Av = 5.0 / 6.0 * LADO * LADO, G = E / (2 * (1 + NU));
    return P * std::pow(H_PILAR, 3) / (3 * E * I) + P * H_PILAR / (G * Av);
}

TEST_F(LecturaEnHilos, LosRegistrosYLosResultadosSonLosDeUnHilo)
{
    voladizos();
    gal_solucion_t uno{};
    std::string error;
    ASSERT_TRUE(calcula(&uno, &error, 0, 0, 1)) << error;
    ASSERT_EQ(uno.elementos.size(), (size_t)N);
    for (int k = 0; k < N; k += 97)
        EXPECT_NEAR(gal_desplazamiento(&uno, 0, (uint32_t)gdl(4 * (uint32_t)k + 3, 1)), flecha(P(k)),
                    1e-9 * flecha(P(k)))
            << "pilar " << k;
    for (int hilos : {2, 7}) {
        SCOPED_TRACE(hilos);
        gal_solucion_t s{};
        ASSERT_TRUE(calcula(&s, &error, 0, 0, hilos)) << error;
        ASSERT_EQ(s.elementos.size(), uno.elementos.size());
        for (size_t i = 0; i < s.elementos.size(); i++) {
            const gal_elemento_t &a = uno.elementos[i], &b = s.elementos[i];
            ASSERT_EQ(b.ielem, a.ielem);
            ASSERT_EQ(b.tipo, a.tipo);
            ASSERT_EQ(b.locel, a.locel) << "elemento " << i;
            ASSERT_TRUE(std::equal(a.estif.begin(), a.estif.end(), b.estif.begin(), b.estif.end())) << "elemento " << i;
            ASSERT_EQ(b.eload, a.eload) << "elemento " << i;
            ASSERT_EQ(b.desc.size(), a.desc.size());
            ASSERT_EQ(memcmp(b.desc.data(), a.desc.data(), a.desc.size() * sizeof(fr_desc_gdl_t)), 0) << "elemento " << i;
            ASSERT_EQ(b.cargas.size(), a.cargas.size());
            ASSERT_EQ(b.cargas[0].valores[0], P((int)i));
            ASSERT_EQ(b.pos_primer_esf, a.pos_primer_esf);
        }
        ASSERT_EQ(s.u.size(), uno.u.size());
        for (size_t g = 0; g < s.u.size(); g++) ASSERT_NEAR(s.u[g], uno.u[g], 1e-12 * flecha(4.6)) << "grado " << g;
        gal_libera(&s);
    }
    gal_libera(&uno);
}

// A record of explicit matrices on the head node's three freedoms of
// cantilever k, one stiffness term x (infinite: it passes the decoder's
// checks, and the solver refuses it; not a number: the decoder's own check
// refuses it, which its frame alone does not see).
std::string registro_explicito(int k, double x = INFINITY)
{
    std::string r;
    auto u16 = [&](unsigned v) { r.push_back((char)(v & 0xFF)), r.push_back((char)(v >> 8)); };
    auto f64 = [&](double v) {
        uint64_t u;
        memcpy(&u, &v, 8);
        for (int i = 0; i < 8; i++) r.push_back((char)((u >> (8 * i)) & 0xFF));
    };
    u16(3);
    for (int i = 1; i <= 3; i++) u16((unsigned)(3 * (4 * k + 3) + i)), u16(0);
    u16(0);        // no modified list
    u16(0xFFFF);   // explicit matrices
    for (int i = 0; i < 6; i++) f64(i == 2 ? x : 1.0);
    u16(0);        // no load row
    return r;
}

TEST_F(LecturaEnHilos, ElPrimerFalloEsElDeUnHilo)
{
    voladizos();
    const std::string sano = fichero();
    auto inicio = [&](int k) { return (size_t)pos[(size_t)k].posicion; };
    auto largo = [&](int k) { return (size_t)pos[(size_t)k].longitud; };
    const struct {
        const char *nombre;
        std::string bytes;
        const char *fallo;
    } casos[] = {
        // a value the decoding refuses (700) before a record the reading
        // refuses before decoding (1200), in the same window and in two
        {"valor infinito antes de un registro sin variables",
         [&] {
             std::string b = sano;
             b[inicio(1200)] = 0, b[inicio(1200) + 1] = 0;
             return b.substr(0, inicio(700)) + registro_explicito(700) + b.substr(inicio(700) + largo(700));
         }(),
         "Elemento 700 (matriz explicita): valores no finitos"},
        {"registro sin variables antes de un valor infinito",
         [&] {
             std::string b = sano.substr(0, inicio(1300)) + registro_explicito(1300) + sano.substr(inicio(1300) + largo(1300));
             b[inicio(300)] = (char)0xFF, b[inicio(300) + 1] = (char)0xFF;
             return b;
         }(),
         "ELEMENTO.DAT, elemento 300: 65535 variables (de 1 a 64)"},
        {"fichero cortado entre dos registros", sano.substr(0, inicio(1400)),
         "ELEMENTO.DAT termina antes del elemento 1400 (1500 elementos)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe(c.bytes);
        std::string errores[2];
        int i = 0;
        for (int hilos : {1, 6}) {
            gal_solucion_t s{};
            EXPECT_FALSE(calcula(&s, &errores[i], 0, 0, hilos)) << hilos << " hilos";
            gal_libera(&s);
            i++;
        }
        EXPECT_NE(errores[0].find(c.fallo), std::string::npos) << errores[0];
        EXPECT_EQ(errores[1], errores[0]);
    }
}

// In strict mode a check failed on one of the threads ends the step naming
// its own element, not the one another thread was reading.
TEST_F(LecturaEnHilos, UnaComprobacionFallidaNombraSuElemento)
{
    voladizos();
    const std::string b = fichero();
    const size_t p = (size_t)pos[1100].posicion;
    escribe(b.substr(0, p) + registro_explicito(1100, NAN) + b.substr(p + (size_t)pos[1100].longitud));
    EXPECT_EXIT(
        {
            fr_pon_modo_estricto(CIERTO);
            gal_solucion_t s{};
            std::string error;
            calcula(&s, &error, 0, 0, 6);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "en el elemento 1100");
}

}   // namespace
