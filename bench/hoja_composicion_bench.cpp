// hoja_composicion_bench.cpp - one sheet of the composition at the size of
// a large job's column schedule and floor plans: 40 drawings (10 floor
// plans of 24 x 16 cm, 30 column details of 9 x 7 cm), each bringing 20
// table rows of 0.3 cm to one of three tables (800 rows), placed on an A0
// sheet with its 18 x 6 cm title block.  Four measures:
//   - placing the 40 drawings with their rows on the empty sheet;
//   - taking the first drawing off, its rows out and the later ones
//     renumbered, and the history of free zones rebuilt;
//   - writing the sheet record and reading it back, with its history file;
//   - drawing the sheet (size, title block, table, every drawing's plot
//     file) on the plot channel.
// Aims: placing under 1 s; the removal under 300 ms; the record under
// 100 ms; the drawing under 200 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "datotabl.h"
#include "dibujos.h"
#include "formato.h"
#include "genusfon.h"
#include "historico.h"
#include "interior.h"
#include "polidibu.h"
#include "poliarray.h"
#include "polig.h"
#include "tablaray.h"
#include "velkconf.h"
#include "velkidx.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

namespace fs = std::filesystem;

const char *const CONTORNOS = "/usr/VELK/OBRAS/HOJA/CONTORNO";
const int DIBUJOS = 40, FILAS = 20;

// A plot file of a w x h m rectangle, its diagonal and a text.
void escribe_fpl(const std::string &ruta, double w, double h)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    if (s == nullptr) return;
    vplan_rectangulo(s, 0.0, 0.0, w, h);
    vplan_linea(s, 0.0, 0.0, w, h);
    vplan_texto(s, "P-1", w / 2, h / 2, 5, h / 10, h / 20, 1, 0, 0);
    vplan_cierra_salida(s);
}

struct Banco {
    BancoUnidad &u = banco_unidad();
    formarray_t *formatos = nullptr, *falsos = nullptr;
    caj_t *cajetin = nullptr;
    tablarray_t *tablas = nullptr;
    idx_fichero_t *contornos = nullptr;
    std::string sis;   // the directory's system path
    Banco()
    {
        u.copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"BRALDEN", "PLANOS"});
        Internacional.idioma = 1;
        fs::create_directories(u.en("usr/VELK/OBRAS/HOJA"));
        sis = u.en("usr/VELK/OBRAS/HOJA").string();
        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A0", 1189, 841));
        falsos = formarray_crea_falso();
        escribe_fpl("/usr/VELK/OBRAS/HOJA/CAJETIN.FPL", 0.18, 0.06);
        cajetin = caj_crea(18, 6, "/usr/VELK/OBRAS/HOJA/CAJETIN.FPL");
        // three tables 10 cm wide, each with its head, separator, closing and foot pieces
        std::string t;
        for (int k = 0; k < 3; k++) {
            t += "10\t1\t1\t0.5\t0.2\t1\t0.5\t0.4\t\n";
            for (const char *p : {"CAB", "SEP", "CIE", "PIE"}) {
                const std::string fpl = std::string("/usr/VELK/OBRAS/HOJA/") + p + std::to_string(k) + ".FPL";
                escribe_fpl(fpl, 0.10, 0.005);
                t += fpl + "\t\n";
            }
        }
        tablas = tablarray_crea();
        FILE *f = tmpfile();
        fwrite(t.data(), 1, t.size(), f);
        rewind(f);
        ctxt_t c;
        ctxt_abre(&c, f, "DIBUJOS.LST");
        tablarray_anyade(tablas, 3, &c);
        ctxt_cierra(&c);
        fclose(f);
        idx_crea_fichero(CONTORNOS, 40);
        contornos = idx_abre_exigiendo(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
        for (int k = 0; k < DIBUJOS; k++) {
            const double w = k < 10 ? 24 : 9, h = k < 10 ? 16 : 7;
            const std::string fpl = "/usr/VELK/OBRAS/HOJA/D" + std::to_string(k) + ".FPL";
            escribe_fpl(fpl, w / 100, h / 100);
            char *clave = idx_clave_rellena(contornos, fpl.c_str());
            array_t *r = arr_Crear(0, elem_PUNTO2D, 0);
            arr_AnyadirPunto2D(r, 0, 0);
            arr_AnyadirPunto2D(r, w, 0);
            arr_AnyadirPunto2D(r, w, h);
            arr_AnyadirPunto2D(r, 0, h);
            polig_graba_idx(contornos, clave, r, ("D" + std::to_string(k)).c_str());
            arr_Destruir(r);
            mem_free(clave);
        }
    }
    ~Banco()
    {
        idx_cierra_abierto(contornos);
        tablarray_libera(&tablas);
        caj_destruye(&cajetin);
        formarray_destruye(&formatos);
        formarray_destruye(&falsos);
        gen_Termina();
    }
    // Drawing k: one piece showing its plot file, with its rows in table k % 3.
    dibujos_t *dibujo(int k) const
    {
        dibujos_t *d = dibujos_crea_en_familia(0, (uint32_t)k);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *p = polidibu_crea();
        interior_pon_fichero(p->interior, ("/usr/VELK/OBRAS/HOJA/D" + std::to_string(k) + ".FPL").c_str(), 0, 0);
        datotabl_t *dt = datotabl_crea();
        dt->indice_tabla = (uint32_t)(k % 3);
        dt->num_filas_tabla = FILAS;
        dt->altura_filas = 0.3;
        arr_AnyadirULong(dt->indices_cabecera, 0);
        arr_AnyadirULong(dt->indices_pie, 0);
        arr_AnyadirPuntero(p->datos_tabla, dt);
        arr_AnyadirPuntero(d->poligonos, p);
        return d;
    }
    // A new sheet with every drawing that fits; how many did.
    cplano_t *llena(uint32_t *contador, uint32_t *puestos) const
    {
        cplano_t *p = cplano_crea(0, 0, cajetin, formatos, falsos, contador, sis.c_str());
        *puestos = 0;
        for (int k = 0; p != nullptr && k < DIBUJOS; k++) {
            dibujos_t *d = dibujo(k);
            if (cplano_mete_dibujo(p, d, contornos, tablas, formatos, falsos, contador, sis.c_str())) (*puestos)++;
            else dibujos_destruye(&d);
        }
        return p;
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

double ms_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void borra_historicos()
{
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(banco().u.en("usr/VELK/OBRAS/HOJA"), ec))
        if (e.path().extension() == ".his") fs::remove(e.path(), ec);
}

void Coloca40Dibujos(benchmark::State &state)
{
    Banco &b = banco();
    uint32_t puestos = 0, filas = 0;
    for (auto _ : state) {
        uint32_t contador = 0;
        cplano_t *p = b.llena(&contador, &puestos);
        state.PauseTiming();
        filas = 0;
        for (uint32_t j = 0; p != nullptr && j < cplano_num_dibujos(p); j++) filas += FILAS;
        cplano_destruye(&p);
        borra_historicos();
        state.ResumeTiming();
    }
    state.counters["dibujos"] = puestos;   // aim: all 40 in under 1 s
    state.counters["filas"] = filas;
}
BENCHMARK(Coloca40Dibujos)->Unit(benchmark::kMillisecond)->Iterations(3);

void QuitaElPrimero(benchmark::State &state)
{
    Banco &b = banco();
    double ms = 0;
    uint32_t quedan = 0;
    for (auto _ : state) {
        uint32_t contador = 0, puestos = 0;
        cplano_t *p = b.llena(&contador, &puestos);
        if (p == nullptr || puestos == 0) {
            state.SkipWithError("la hoja no se llena");
            break;
        }
        const auto t0 = std::chrono::steady_clock::now();
        const BOOL ok = cplano_quita_dibujo(p, 0, CIERTO, b.tablas) >= 0 &&
                        cplano_rehace_historico(p, b.contornos, b.formatos, b.falsos, &contador, b.sis.c_str());
        const double t = ms_desde(t0);
        ms += t;
        state.SetIterationTime(t / 1000.0);
        if (!ok) state.SkipWithError("el histórico no se rehace");
        quedan = cplano_num_dibujos(p);
        cplano_destruye(&p);
        borra_historicos();
    }
    state.counters["quedan"] = quedan;   // aim 300 ms
}
BENCHMARK(QuitaElPrimero)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void RegistroIdaYVuelta(benchmark::State &state)
{
    Banco &b = banco();
    uint32_t contador = 0, puestos = 0;
    cplano_t *p = b.llena(&contador, &puestos);
    if (p == nullptr) {
        state.SkipWithError("la hoja no se llena");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        FILE *f = tmpfile();
        cplano_graba(p, f);
        bytes = (size_t)ftell(f);
        rewind(f);
        ctxt_t t;
        ctxt_abre(&t, f, "LUMBRA.EDI");
        cplano_t *q = cplano_crea_vacio();
        BOOL falso = FALSO;
        if (!cplano_lee(q, &t, 1, b.tablas, b.formatos, b.falsos, &falso)) state.SkipWithError(t.error.c_str());
        // the history file the record names, every state read
        const uint32_t estados =
            q->historico != nullptr && q->historico->direcciones != nullptr ? arr_GetNumElementos(q->historico->direcciones) : 0;
        for (uint32_t i = 0; i < estados; i++) {
            array_t *z = arr_Crear(0, elem_PUNTERO, 0), *c = arr_Crear(0, elem_CADENA, 0);
            historico_lee_estado(q->historico, i, z, c, nullptr, nullptr);
            poliarray_destruye(&z);
            arr_Destruir(c);
        }
        ctxt_cierra(&t);
        fclose(f);
        cplano_destruye(&q);
    }
    state.counters["bytes"] = (double)bytes;   // aim 100 ms
    cplano_destruye(&p);
    borra_historicos();
}
BENCHMARK(RegistroIdaYVuelta)->Unit(benchmark::kMillisecond)->Iterations(5);

void DibujaEnFicheroDePlano(benchmark::State &state)
{
    Banco &b = banco();
    uint32_t contador = 0, puestos = 0;
    cplano_t *p = b.llena(&contador, &puestos);
    if (p == nullptr) {
        state.SkipWithError("la hoja no se llena");
        return;
    }
    uint32_t faltan = 0;
    uintmax_t bytes = 0;
    for (auto _ : state) {
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/OBRAS/HOJA/HOJA.FPL");
        if (s == nullptr || !cplano_dibuja(p, s, b.contornos, CIERTO, CIERTO, nullptr, 0, b.tablas, b.formatos,
                                           b.falsos, &faltan))
            state.SkipWithError("la hoja no se dibuja");
        if (s != nullptr) vplan_cierra_salida(s);
        state.PauseTiming();
        std::error_code ec;
        bytes = fs::file_size(b.u.en("usr/VELK/OBRAS/HOJA/HOJA.FPL"), ec);
        state.ResumeTiming();
    }
    state.counters["faltan"] = faltan;         // plot files not found: 0
    state.counters["kb"] = (double)bytes / 1024.0;   // aim 200 ms
    cplano_destruye(&p);
    borra_historicos();
}
BENCHMARK(DibujaEnFicheroDePlano)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

BENCHMARK_MAIN();
