// Tests of elemcheck: a file written by the record writers (a free 3D bar
// with a line load and a point load, and an explicit-matrix record whose
// matrix is indefinite) checked by the tool as a program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "frelems.h"
#include "prueba_bytes.h"

namespace {

// A rectangular 0.3 x 0.5 bar 4 long along x, free, version 109: a load
// 0.5, 0, -2 a metre in hypothesis 0, a point load 0, 3, 0 at 1 from the
// origin in hypothesis 1.
std::string barra()
{
    std::string s = u16(12);
    for (unsigned i = 1; i <= 12; i++) s += u32(i);
    s += u16(0) + u16(0xFE05) + u16(0) + "R";
    for (double x : {0., 0., 0., 0., 0., 0., 0., 0.}) s += f64(x);
    for (double x : {4., 0., 0., 0., 0., 0., 0., 0.}) s += f64(x);
    for (double x : {0., 1., 0., 3e6, 0.2, 1e-5, 1., 1.}) s += f64(x);
    s += "N";
    for (double x : {1., 1., 1., 1., 0.3, 0.5}) s += f64(x);
    s += u16(2) + u16(0) + u16(0x501) + f64(0.5) + f64(0) + f64(-2);
    s += u16(1) + u16(0x505) + f64(0) + f64(3) + f64(0) + f64(1);
    return s;
}

class Elemcheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        char plantilla[] = "/tmp/elemcheckXXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta = plantilla;
        fichero = carpeta + "/ELEMENTO.DAT";
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }

    // Writes the records through the writers into the element file.
    void graba()
    {
        fr_buffer_t b;
        fr_buffer_inicia(&b);
        fr_buffer_crea(&b, FR_TAM_REGISTRO_MAX, 'A');
        std::string salida;
        // the bar, decoded from its stored bytes and written back by its kind
        const std::string s = barra();
        memcpy(b.buf_lect, s.data(), s.size());
        b.bytes_leidos = (int32_t)s.size();
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        fr_opciones_lectura_t op{109, 100, 2, FALSO, CIERTO, NULL, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
        vars_locel_t *v = fr_lee_elemento(&b, &op, &d);
        ASSERT_GT(fr_graba_elemento(&b, v, &d, 2, FALSO), 0);
        fr_libera_datos_elem(v, &d);
        salida.append((const char *)b.buf_escr, (size_t)b.bytes_escr);
        b.bytes_escr = 0;
        b.checksum_escr = 0;
        // explicit matrices [1 2; 2 1] (eigenvalues -1 and 3), no loads
        vars_locel_t *w = locel_crea();
        w->nevab = 2;
        w->locel = (int32_t *)calloc(2, sizeof(int32_t));
        w->locel[0] = 1, w->locel[1] = 2;
        double k[3] = {1, 2, 1}, q[4] = {0, 0, 0, 0};
        datos_elem_t m{};
        fr_inicia_datos_elem(&m);
        m.tipo = FR_ELEM_MATRICES;
        m.estif = k;
        m.eload = q;
        ASSERT_GT(fr_graba_elemento(&b, w, &m, 2, FALSO), 0);
        locel_libera(w);
        salida.append((const char *)b.buf_escr, (size_t)b.bytes_escr);
        b.bytes_escr = 0;
        b.checksum_escr = 0;
        fr_buffer_libera(&b);
        FILE *f = fopen(fichero.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(salida.data(), 1, salida.size(), f);
        fclose(f);
    }

    // The tool's output and exit code.
    std::string ejecuta(const std::string &argumentos, int *codigo)
    {
        const std::string orden = std::string(ELEMCHECK) + " " + argumentos + " 2>&1";
        FILE *p = popen(orden.c_str(), "r");
        std::string s;
        char trozo[4096];
        size_t n;
        while (p != nullptr && (n = fread(trozo, 1, sizeof trozo, p)) > 0) s.append(trozo, n);
        const int estado = p != nullptr ? pclose(p) : -1;
        *codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        return s;
    }

    std::string carpeta, fichero;
};

TEST_F(Elemcheck, RangoResultantesYMatrizIndefinida)
{
    graba();
    int codigo = 0;
    const std::string s = ejecuta("-h 2 " + fichero, &codigo);
    EXPECT_EQ(codigo, 1) << s;   // the explicit matrix is flagged
    // the free bar: six rigid-body modes, the rest positive
    EXPECT_NE(s.find("0 frbarr3d nevab 12 rango 6 menores 0 0 0\n"), std::string::npos) << s;
    // 4 m of (0.5, 0, -2), then the point load
    EXPECT_NE(s.find("  hip 0 resultante 2 0 -8\n"), std::string::npos) << s;
    EXPECT_NE(s.find("  hip 1 resultante 0 3 0\n"), std::string::npos) << s;
    EXPECT_NE(s.find("1 matrices nevab 2 rango 2 menores -1 3  INDEFINIDA\n"), std::string::npos) << s;
    EXPECT_NE(s.find("2 elementos, 1 marcados\n"), std::string::npos) << s;
}

TEST_F(Elemcheck, ArgumentosYFicherosQueNoSeLeen)
{
    int codigo = 0;
    const struct {
        std::string argumentos;
        int codigo;
    } casos[] = {
        {"", 2},
        {"-v 99 " + fichero, 2},
        {"-h 0 " + fichero, 2},
        {carpeta + "/NOHAY.DAT", 2},
    };
    for (const auto &c : casos) {
        ejecuta(c.argumentos, &codigo);
        EXPECT_EQ(codigo, c.codigo) << c.argumentos;
    }
}

}   // namespace
