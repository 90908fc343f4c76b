// The element library at the size of a large model: 100,000 columns,
// 200,000 horizontal bars and 50,000 six-node triangles, each with two loads
// in a file that carries masses.  Times the stiffness, load rows and lumped
// masses of every record decoded from the element file held in memory (aim:
// under 3 s, one core), and the element file of the model written with its
// index and read back element by element (aim: under 2 s), checks that every
// element reads back as the kind it was written, then shows how both grow
// with the count (1/8 to the whole model).
//
// Figures of runs on the default preset, one core, on a shared machine at
// a load average of 3.5 to 5 on 15 cores (350,000 records, 141 MB):
//   stiffness, loads, masses   3330 to 3810 ms  (aim 3000 ms: missed)
//   written 590 ms, read back 1330 ms: 1915 ms  (aim 2000 ms: met)
//   growth n^0.99 (computing) and n^0.97 (write and read), 1/8 to the whole
//   model: linear.
// Earlier, at a load average of 18: 3822 ms and 3416 ms.  What changed: a
// bar load's end forces solve their small system on the stack (it took a
// third of the computing through the general solver and its allocations),
// an element is read back with one positioned read against the file size
// taken at opening (it was a seek, a read and three calls for the size),
// and the record writer keeps one write block.  What is left of the
// computing is spread: the allocator (a fifth: the kernels' small matrices),
// the triangle's stiffness and the kernels' dense products.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "crecimiento.h"
#include "elemento.h"
#include "frelems.h"
#include "frtipos.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const double OBJETIVO_CALCULO_MS = 3000.0;   // stiffness, loads and masses of the whole model
const double OBJETIVO_FICHERO_MS = 2000.0;   // the element file written and read back
const uint16_t NUMHIP = 2;
const uint32_t NUMVAR = 1000000;   // degrees of freedom the location vectors draw on

// Little-endian bytes of a stored record, field by field.
struct Bytes {
    std::string s;
    Bytes &c(char v)
    {
        s.push_back(v);
        return *this;
    }
    Bytes &u8(unsigned v) { return c((char)(unsigned char)v); }
    Bytes &u16(unsigned v)
    {
        s.push_back((char)(v & 0xFF));
        s.push_back((char)((v >> 8) & 0xFF));
        return *this;
    }
    Bytes &i32(int32_t v)
    {
        const uint32_t u = (uint32_t)v;
        for (int i = 0; i < 4; i++) s.push_back((char)((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes &d(double v)
    {
        char b[8];
        memcpy(b, &v, 8);
        s.append(b, 8);
        return *this;
    }
    Bytes &ds(std::initializer_list<double> v)
    {
        for (double x : v) d(x);
        return *this;
    }
    // n consecutive location numbers from primero, no modified list.
    Bytes &locel(int n, uint32_t primero)
    {
        u16((unsigned)n);
        for (int i = 0; i < n; i++) i32((int32_t)(primero + (uint32_t)i));
        return u16(0);
    }
};

const double E = 3e6, NU = 0.2, PE = 2.5;

// A rectangular column 0.3 x 0.5, 3 m high, at (x, y); a self-weight and a
// point load, 100 % and 60 % permanent.
std::string columna(double x, double y, uint32_t primero)
{
    Bytes b;
    b.locel(12, primero).u16(0xFE02).u16(0).c('R');
    b.ds({x, y, 0, 0, 0, 0, x, y, 3, 0, 0, 0});
    b.ds({0.3, E, NU, PE, 0, 0, 1, 1, 1}).c('S').ds({1, 1}).ds({0.3, 0.5}).d(0);
    b.u16(2);
    b.u16(0).u8(100).u16(0x208);
    b.u16(1).u8(60).u16(0x20E).ds({1, 0, 0.5, 2});
    return b.s;
}

// A 5 m rectangular beam 0.3 x 0.5 on the floor at z = 3 from (x, y), on a
// strip 0.15 + 0.15 wide; a partial line load and a point load.
std::string barra(double x, double y, uint32_t primero)
{
    Bytes b;
    b.locel(9, primero).u16(0xFE01).u16(0).c('R').u8(0);
    b.ds({x, y, 3, 0, 0, 0, x + 5, y, 3, 0, 0, 0});
    b.ds({E, NU, 1, 1}).c('S').ds({1, 1}).c('S').ds({0.3, 0.5}).ds({0, 0.15, 0.15});
    b.u16(2);
    b.u16(0).u8(100).u16(0x103).ds({-3, 0.5, 4}).d(0.1).u16(0xFFFF).u16(0xFFFF);
    b.u16(1).u8(30).u16(0x107).ds({-1, 0.1, 0.2}).d(0).u16(0xFFFF).u16(0xFFFF);
    return b.s;
}

// A right triangle of legs 2 of a wall in the plane through y, from (x, y,
// 0), 0.2 thick, its mid-side nodes halfway; pressures at the vertices and
// its self-weight.
std::string triangulo(double x, double y, uint32_t primero)
{
    static const double v[6][2] = {{0, 0}, {2, 0}, {0, 2}, {1, 0}, {1, 1}, {0, 1}};
    Bytes b;
    b.locel(36, primero).u16(0xFE03).u16(0);
    for (const auto &p : v) b.ds({x + p[0], y, p[1], 0, 0, 0});
    b.ds({0.2, 0.2, 0.2, E, NU, 1}).d(0.8).u8(0).ds({PE, 0});
    for (int i = 0; i < 6; i++) b.c('S');
    b.i32(0);
    b.u16(2);
    b.u16(0).u8(100).u16(0x305).ds({1, 2, 3});
    b.u16(1).u8(50).u16(0x301);
    return b.s;
}

// The model: n columns, 2n bars and n/2 triangles, interleaved as a floor's
// elements come (two bars, a column, and a triangle every other column).
// Each record is decoded once (without arrays) so that the writer has what
// a pre-processor holds: the location vector, the kind's record, its loads.
struct Modelo {
    std::vector<vars_locel_t *> vars;
    std::vector<datos_elem_t> datos;
    std::vector<uint16_t> tipos;

    explicit Modelo(int n)
    {
        fr_buffer_t b;
        fr_buffer_inicia(&b);
        fr_buffer_crea(&b, FR_TAM_REGISTRO_MAX, 'L');
        const size_t total = (size_t)n * 7 / 2;
        vars.reserve(total);
        datos.reserve(total);
        tipos.reserve(total);
        uint32_t libre = 1;
        auto anyade = [&](const std::string &s, int nevab) {
            memcpy(b.buf_lect, s.data(), s.size());
            b.bytes_leidos = (int32_t)s.size();
            b.posicion_lect = 0;
            datos_elem_t d{};
            fr_inicia_datos_elem(&d);
            fr_opciones_lectura_t op{109, NUMVAR, NUMHIP, CIERTO, CIERTO, NULL, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
            vars.push_back(fr_lee_elemento(&b, &op, &d));
            datos.push_back(d);
            tipos.push_back(d.tipo);
            libre += (uint32_t)nevab / 3;
            if (libre + 40 > NUMVAR) libre = 1;
        };
        for (int i = 0; i < n; i++) {
            const double x = 6.0 * (i % 200), y = 6.0 * (i / 200);
            anyade(barra(x, y, libre), 9);
            anyade(barra(x, y + 3, libre), 9);
            anyade(columna(x, y, libre), 12);
            if (i % 2 == 0) anyade(triangulo(x + 1, y + 1, libre), 36);
        }
        fr_buffer_libera(&b);
    }
    ~Modelo()
    {
        for (size_t i = 0; i < datos.size(); i++) fr_libera_datos_elem(vars[i], &datos[i]);
    }
    Modelo(const Modelo &) = delete;
    Modelo &operator=(const Modelo &) = delete;
};

// The element file in memory: the records as the writer writes them, one
// after the other, and where each starts.
struct Fichero {
    std::string bytes;
    std::vector<uint32_t> inicio;   // one a record, and the end
};

Fichero en_memoria(const Modelo &m)
{
    Fichero f;
    fr_buffer_t b;
    fr_buffer_inicia(&b);
    fr_buffer_crea(&b, FR_TAM_REGISTRO_MAX, 'E');
    f.inicio.reserve(m.datos.size() + 1);
    for (size_t i = 0; i < m.datos.size(); i++) {
        f.inicio.push_back((uint32_t)f.bytes.size());
        if (fr_graba_elemento(&b, m.vars[i], &m.datos[i], NUMHIP, CIERTO) > 0)
            f.bytes.append((const char *)b.buf_escr, (size_t)b.bytes_escr);
        b.bytes_escr = 0;
        b.checksum_escr = 0;
    }
    f.inicio.push_back((uint32_t)f.bytes.size());
    fr_buffer_libera(&b);
    return f;
}

// Decodes every record of the file in memory with its stiffness, load rows
// and masses, widening the model's limits; the sum of the stiffness
// diagonals, which the work cannot skip.
double calcula(const Fichero &f, front_lim_t *lim)
{
    static std::vector<double> estif(666), emasa(666), eload((size_t)NUMHIP * 36);
    fr_buffer_t b;
    fr_buffer_inicia(&b);
    fr_buffer_crea(&b, FR_TAM_REGISTRO_MAX, 'L');
    *lim = front_lim_t{1e30, 1e30, 1e30, -1e30, -1e30, -1e30};
    double traza = 0.0;
    for (size_t i = 0; i + 1 < f.inicio.size(); i++) {
        const uint32_t n = f.inicio[i + 1] - f.inicio[i];
        memcpy(b.buf_lect, f.bytes.data() + f.inicio[i], n);
        b.bytes_leidos = (int32_t)n;
        b.posicion_lect = 0;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.estif = estif.data();
        d.emasa = emasa.data();
        d.eload = eload.data();
        fr_opciones_lectura_t op{109, NUMVAR, NUMHIP, CIERTO, FALSO, lim, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
        vars_locel_t *v = fr_lee_elemento(&b, &op, &d);
        for (uint16_t j = 0; j < v->nevab; j++) traza += estif[(size_t)j * (j + 1) / 2 + j];
        fr_libera_datos_elem(v, &d);
    }
    fr_buffer_libera(&b);
    return traza;
}

// The parameters of the model, its element file, index and limits, as the
// pre-processor leaves them.
void graba(const Modelo &m, const front_lim_t &lim)
{
    front_t p{};
    p.NumVar = NUMVAR;
    p.NumElem = (uint32_t)m.datos.size();
    p.NumHip = NUMHIP;
    p.MaxNevab = 36;
    p.NumVarDinam = 1;   // the element file carries masses
    p.campo_byte_1 = 8;
    fr_graba_param(&p, FALSO, NULL);
    std::vector<elemento_pos_t> pos(m.datos.size());
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", "elementos_bench", __LINE__);
    for (size_t i = 0; i < m.datos.size(); i++) {
        elemento_graba_registro(f, m.vars[i], &m.datos[i], NUMHIP, CIERTO, &pos[i]);
        pos[i].ielem_front = (uint32_t)i;
    }
    lc_fclose(f);
    elemento_graba_nelem(0, NULL, (uint32_t)m.datos.size(), 0);
    elemento_graba_pos((uint32_t)pos.size(), pos.data());
    const double limites[6] = {lim.xmin, lim.ymin, lim.zmin, lim.xmax, lim.ymax, lim.zmax};
    elemento_graba_limites(limites);
}

// Opens the index and reads every element; how many read back as the kind
// they were written.
size_t lee(const Modelo &m)
{
    const uint32_t total = elemento_abre_ficheros();
    size_t iguales = 0;
    for (uint32_t i = 0; i < total; i++) {
        elemento_t e{};
        if (elemento_lee(i, &e) && i < m.tipos.size() && FR_CODIGO_TIPO(e.tipo) == m.tipos[i] &&
            e.ielem_front == i)
            iguales++;
        elemento_libera(&e);
    }
    elemento_cierra_ficheros();
    return total == m.datos.size() ? iguales : 0;
}

void BM_calcula(benchmark::State &st)
{
    const Modelo m((int)st.range(0));
    const Fichero f = en_memoria(m);
    front_lim_t lim{};
    for (auto _ : st) benchmark::DoNotOptimize(calcula(f, &lim));
    st.SetComplexityN(st.range(0));
}
void BM_graba_y_lee(benchmark::State &st)
{
    const Modelo m((int)st.range(0));
    const front_lim_t lim{0, 0, 0, 1, 1, 1};
    for (auto _ : st) {
        graba(m, lim);
        benchmark::DoNotOptimize(lee(m));
    }
    st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_calcula)->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_graba_y_lee)->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    BancoUnidad unidad;
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));

    const Modelo m(100000);
    const Fichero f = en_memoria(m);
    front_lim_t lim{};
    auto a = reloj::now();
    const double traza = calcula(f, &lim);
    const double tc = ms(a, reloj::now());
    a = reloj::now();
    graba(m, lim);
    const double tg = ms(a, reloj::now());
    a = reloj::now();
    const size_t leidos = lee(m);
    const double tl = ms(a, reloj::now());
    const bool bien = leidos == m.datos.size() && std::isfinite(traza) && traza > 0.0;

    printf("model: 100000 columns, 200000 horizontal bars, 50000 triangles, 2 loads each, with masses "
           "(%zu bytes of records)\n",
           f.bytes.size());
    printf("  stiffness, loads, masses  %8.1f ms  (aim %.0f ms)  %s\n", tc, OBJETIVO_CALCULO_MS,
           tc <= OBJETIVO_CALCULO_MS ? "met" : "MISSED");
    printf("  element file written      %8.1f ms\n", tg);
    printf("  and read back             %8.1f ms\n", tl);
    printf("  written and read back     %8.1f ms  (aim %.0f ms)  %s\n", tg + tl, OBJETIVO_FICHERO_MS,
           tg + tl <= OBJETIVO_FICHERO_MS ? "met" : "MISSED");
    printf("  limits x %.1f..%.1f, y %.1f..%.1f, z %.1f..%.1f; %zu of %zu elements read back as written\n",
           lim.xmin, lim.xmax, lim.ymin, lim.ymax, lim.zmin, lim.zmax, leidos, m.datos.size());
    const int r = crec_main(argc, argv, "time per model against columns (bars 2n, triangles n/2)");
    return bien ? r : 1;
}
