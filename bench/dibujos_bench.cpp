// dibujos_bench.cpp - the composition's drawing records at the size of a
// 200-sheet job: a DIBUJOS.LST of 2 000 drawings of 1 to 8 pieces each is
// read into the records (every outline stored in the contour file), the
// drawings are saved in their LUMBRA.EDI form, and read back.  Then one A0
// sheet of 50 000 segments, 5 000 texts and 500 filled polygons is printed
// on the virtual printer: tile by tile on an A4 printer, and whole on one
// page of a plotter of the same resolution (the printers profile holds
// paper up to 1000 mm: the plotter's page is 1000 x 841 mm, the sheet's
// last 18.9 cm fall off it, but all of it is drawn on the page).
// Aims: list and file under 0.5 s; the tiled print under 3 s and under 5
// times the one-page print (what lies outside a tile is left out before
// any device call).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "comptxt.h"
#include "dibujos.h"
#include "genusfon.h"
#include "plat_impresora.h"
#include "prueba_dibujos_lst.h"
#include "velkconf.h"
#include "velkidx.h"
#include "velkperi.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplhdc.h"

namespace {

const int DIBUJOS = 2000;

// The list's entries, each with its kind line: drawing k has 1 + k % 8
// pieces of different sizes and plot files.
std::string lista()
{
    std::string s;
    for (int k = 0; k < DIBUJOS; k++) {
        entrada_lst e;
        e.nombre = "DIBUJO " + std::to_string(k);
        for (int p = 0; p <= k % 8; p++) {
            pieza_lst q;
            q.contorno = prueba_rectangulo_lst(0, 0, 5.0 + p + k % 13, 3.0 + (k + p) % 7);
            q.nombre_contorno = "PIEZA " + std::to_string(k) + "." + std::to_string(p);
            q.fichero = "/usr/VELK/PLANOS/D" + std::to_string(k) + "P" + std::to_string(p) + ".FPL";
            e.piezas.push_back(q);
        }
        s += prueba_entrada_lst(e);
    }
    return s;
}

struct Banco {
    BancoUnidad &u = banco_unidad();
    std::string texto = lista();
    Banco()
    {
        u.copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"BRALDEN", "PLANOS"});
        Internacional.idioma = 1;
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

// Every entry read; FALSO at the first that is refused.
BOOL lee_lista(const std::string &texto, idx_fichero_t *contornos, std::vector<dibujos_t *> *v)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    BOOL ok = ctxt_abre(&t, f, "DIBUJOS.LST");
    for (int k = 0; ok && k < DIBUJOS; k++) {
        uint16_t tipo = 0;
        dibujos_t *d = dibujos_crea();
        ok = ctxt_lee_ushort(&t, &tipo) && tipo == 1 && dibujos_lee_lista(d, contornos, &t);
        v->push_back(d);
    }
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

void ListaYFicheroDeComposicion(benchmark::State &state)
{
    Banco &b = banco();
    size_t piezas = 0;
    double lista_ms = 0, fichero_ms = 0;
    unsigned pasada = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // a new contour file each pass, as a composition from scratch makes it
        const std::string nombre = "/usr/VELK/CONT" + std::to_string(pasada++);
        idx_crea_fichero(nombre.c_str(), 40);
        idx_fichero_t *c = idx_abre_exigiendo(nombre.c_str(), IDX_FICH_ESCRITURA, FALSO);
        std::vector<dibujos_t *> v;
        if (c == nullptr || !lee_lista(b.texto, c, &v)) state.SkipWithError("la lista no se lee");
        const auto t1 = std::chrono::steady_clock::now();
        FILE *f = tmpfile();
        for (const dibujos_t *d : v) dibujos_graba(d, f);
        rewind(f);
        ctxt_t t;
        ctxt_abre(&t, f, "LUMBRA.EDI");
        piezas = 0;
        for (size_t k = 0; k < v.size(); k++) {
            dibujos_t *d = dibujos_crea();
            if (!dibujos_lee(d, &t, 1)) state.SkipWithError("LUMBRA.EDI no se lee");
            piezas += dibujos_devuelve_num_poligs(d);
            dibujos_destruye(&d);
        }
        ctxt_cierra(&t);
        fclose(f);
        const auto t2 = std::chrono::steady_clock::now();
        lista_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        fichero_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
        for (dibujos_t *&d : v) dibujos_destruye(&d);
        if (c != nullptr) idx_cierra_abierto(c);
        for (const char *ext : {".IDX", ".DAT"}) std::filesystem::remove(b.u.en("usr/VELK/CONT" + std::to_string(pasada - 1) + ext));
    }
    state.counters["dibujos"] = DIBUJOS;
    state.counters["piezas"] = (double)piezas;
    state.counters["lista_ms"] = lista_ms / (double)state.iterations();     // read, outlines stored
    state.counters["fichero_ms"] = fichero_ms / (double)state.iterations(); // saved and read back
}
BENCHMARK(ListaYFicheroDeComposicion)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- printing a sheet

const double A0_ANCHO = 118.9, A0_ALTO = 84.1;
const int SEGMENTOS = 50000, TEXTOS = 5000, POLIGONOS = 500;

// Two printers at 150 dots an inch in the printers profile, an A4 laser
// and a plotter (technology 0), and their two devices, landscape.
struct Impresion {
    lista_perifericos_t perif = {0, nullptr};
    Impresion()
    {
        BancoUnidad &u = banco().u;
        const std::string perfil = u.en("impresoras.ini").string();
        FILE *f = fopen(perfil.c_str(), "wb");
        fputs("[devices]\nLaser=VIRTUAL,LPT1:,150,210,297\nTrazador=HPGL,COM1:,150,841,1000,0\n", f);
        fclose(f);
        setenv("VELK_IMPRESORAS", perfil.c_str(), 1);
        std::filesystem::create_directories(u.en("IMPRESION"));
        setenv("VELK_IMPRESION", "\\IMPRESION", 1);   // the drive's folder
        perif_formatos_defecto();
        lista_perifericos_t l = {};
        l.numero = 2;
        l.lista = static_cast<periferico_t *>(mem_calloc(2, sizeof(periferico_t)));
        const char *nombres[2] = {"Laser", "Trazador"}, *drivers[2] = {"VIRTUAL", "HPGL"}, *salidas[2] = {"LPT1:", "COM1:"};
        for (uint16_t i = 0; i < 2; i++) {
            periferico_t &d = l.lista[i];
            snprintf(d.nombre, sizeof d.nombre, "%s", nombres[i]);
            d.tipo = PT_IMPR_WIN;
            d.formato = 0;
            d.limites = CIERTO;
            snprintf(d.impwin.nombre, sizeof d.impwin.nombre, "%s", nombres[i]);
            snprintf(d.impwin.driver, sizeof d.impwin.driver, "%s", drivers[i]);
            snprintf(d.impwin.salida, sizeof d.impwin.salida, "%s", salidas[i]);
            d.impwin.indice_inst = i;
            d.impwin.indice_peri = i;
            plat_imp_modo_t modo = {};
            snprintf(modo.dispositivo, sizeof modo.dispositivo, "%s", nombres[i]);
            modo.orientacion = 2;
            modo.copias = 1;
            d.impwin.hDevMode = perif_bloque_de_modo(&modo);
        }
        perif_graba_perifericos(&l);
        perif_libera_perifericos(&l);
        perif_lee_perifericos(&perif);
    }
    ~Impresion() { perif_libera_perifericos(&perif); }
};

Impresion &impresion()
{
    static Impresion i;
    return i;
}

// The sheet: segments of 0.5 to 5 cm, texts 0.25 cm high and 1 cm squares
// filled, spread over the whole A0 sheet by a fixed sequence.
void dibuja_hoja(vplan_salida_t *s)
{
    uint32_t x = 12345;
    auto azar = [&x](double hasta) {
        x = x * 1103515245u + 12345u;
        return hasta * ((x >> 8) & 0xFFFF) / 65536.0;
    };
    for (int k = 0; k < SEGMENTOS; k++) {
        const double x0 = azar(A0_ANCHO - 5), y0 = azar(A0_ALTO - 5), l = 0.5 + azar(4.5);
        if (k % 2 == 0) vplan_linea(s, x0, y0, x0 + l, y0);
        else vplan_linea(s, x0, y0, x0, y0 + l);
    }
    for (int k = 0; k < TEXTOS; k++) {
        const double x0 = azar(A0_ANCHO - 5), y0 = azar(A0_ALTO - 1);
        vplan_texto(s, "PILAR P-12", x0, y0, 1, 0.25, 0.1125, 1, 0, 0);
    }
    for (int k = 0; k < POLIGONOS; k++) {
        const double x0 = azar(A0_ANCHO - 2), y0 = azar(A0_ALTO - 2);
        array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(p, x0, y0);
        arr_AnyadirPunto2D(p, x0 + 1, y0);
        arr_AnyadirPunto2D(p, x0 + 1, y0 + 1);
        arr_AnyadirPunto2D(p, x0, y0 + 1);
        vplan_poligono_relleno(s, p, 7);
        arr_Destruir(p);
    }
}

// Prints the sheet on device i; the pages printed, 0 on failure.
int32_t imprime(uint16_t i)
{
    Impresion &imp = impresion();
    int32_t hx = 0, hy = 0;
    vplan_salida_t *s = vplhdc_crea_salida(&imp.perif, i, "A0", A0_ANCHO, A0_ALTO, 0, 0, 0, 0, &hx, &hy);
    if (s == nullptr) return 0;
    for (int32_t j = 0; j < hy; j++)
        for (int32_t k = 0; k < hx; k++) {
            vplhdc_pon_hoja(s, k, j);
            dibuja_hoja(s);
            vplhdc_fin_hoja(s);
        }
    return vplhdc_cierra(s) ? hx * hy : 0;
}

void borra_paginas()
{
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(banco().u.en("IMPRESION"), ec))
        std::filesystem::remove(e.path(), ec);
}

void HojaA0Impresa(benchmark::State &state)
{
    impresion();
    double teselas_ms = 0, trazador_ms = 0;
    int32_t paginas = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        paginas = imprime(0);
        const auto t1 = std::chrono::steady_clock::now();
        const int32_t una = imprime(1);
        const auto t2 = std::chrono::steady_clock::now();
        if (paginas == 0 || una != 1) state.SkipWithError("la hoja no se imprime");
        teselas_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        trazador_ms += std::chrono::duration<double, std::milli>(t2 - t1).count();
        borra_paginas();
    }
    const double n = (double)state.iterations();
    state.counters["paginas"] = paginas;
    state.counters["teselas_ms"] = teselas_ms / n;     // aim 3000
    state.counters["trazador_ms"] = trazador_ms / n;   // one page
    state.counters["razon"] = trazador_ms > 0 ? teselas_ms / trazador_ms : 0;   // aim under 5
}
BENCHMARK(HojaA0Impresa)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gen_Termina();   // the plot fonts' bitmaps, read from the bench's drive
    return 0;
}
