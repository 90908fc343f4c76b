// dibujos_grandes_bench.cpp - the composition's large drawings and a move
// of a drawing between sheets, at the size of a large job:
//   - the cut of a column schedule of 60 floors by 40 columns (cells of
//     5 x 3 cm, a heading row of 2 cm and a column of floor names of 3 cm)
//     whose foundation row carries an anchorage detail of 4 x 6 cm under
//     each column, into drawings that fit an A1 sheet (A0 to A4, 1 cm
//     margins, an 18 x 6 cm title block), with the fit tests asked for and
//     those the grid's cache spared;
//   - the move of one drawing from its sheet onto another full sheet of a
//     composition of 200 sheets (drawings of 40 x 30 cm, each filling the
//     smallest sheet that holds it with the title block), which composes
//     the destination again at a larger size; the composition is made
//     afresh for each move, outside the measure.
// Aims: the cut under 2 s with the cache sparing at least half the fit
// tests; the move under 0.3 s.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "banco_dialogo.h"
#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "dibujos.h"
#include "dibujos2.h"
#include "dlgcomp.h"
#include "entcable.h"
#include "formato.h"
#include "genusfon.h"
#include "itmpant.h"
#include "lumbra.h"
#include "opmover.h"
#include "planarray.h"
#include "planos.h"
#include "polidibu.h"
#include "polig.h"
#include "polig_c.h"
#include "prueba_dibujos_lst.h"
#include "recurgen.h"
#include "dlginfo.h"
#include "superpla.h"
#include "velkidx.h"
#include "velkperi.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

namespace fs = std::filesystem;

double ms_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// ---------------------------------------------------------------- the schedule's cut

grande_lst cuadro_de_pilares(unsigned plantas, unsigned pilares)
{
    grande_lst m;
    m.nombre = "CUADRO DE PILARES";
    m.filas = plantas;
    m.columnas = pilares;
    m.alturas.assign(plantas + 2, 3.0);
    m.anchuras.assign(pilares + 2, 5.0);
    m.alturas.front() = 2.0;
    m.alturas.back() = 1.0;
    m.anchuras.front() = 3.0;
    m.anchuras.back() = 1.0;
    m.celdas = prueba_marco_lst(plantas, pilares);
    for (unsigned r = 1; r <= plantas; r++)
        for (unsigned c = 1; c <= pilares; c++) {
            celda_lst &k = m.celdas[c + (size_t)r * (pilares + 2)];
            k = {true, "P" + std::to_string(c), 1, "P" + std::to_string(c),
                 "\\PLANOS\\CP" + std::to_string(r) + "_" + std::to_string(c) + ".FPL", 0, {}};
            if (r == plantas) {   // the foundation: the column's anchorage
                pieza_lst p;
                p.contorno = prueba_rectangulo_lst(0, 0, 4, 6);
                p.nombre_contorno = "ANCLAJE P" + std::to_string(c);
                p.fichero = "\\PLANOS\\ANC" + std::to_string(c) + ".FPL";
                k.extra.push_back(p);
            }
        }
    return m;
}

struct Cuadro {
    BancoUnidad &u = banco_unidad();
    idx_fichero_t *contornos = nullptr;
    dibujos2_t *g = dibujos2_crea();
    formarray_t *formatos = formarray_crea_falso();
    caj_t *caj = caj_crea(18, 6, NULL);
    bool bien = false;
    Cuadro()
    {
        u.copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"BRALDEN", "PLANOS"});
        for (auto [n, w, h] : std::vector<std::tuple<const char *, int, int>>{
                 {"A0", 1189, 841}, {"A1", 841, 594}, {"A2", 594, 420}, {"A3", 420, 297}, {"A4", 297, 210}})
            formarray_anyade_formato(formatos, formato_crea(n, w, h));
        formatos->margenIzq = formatos->margenDer = formatos->margenSup = formatos->margenInf = 10;
        fs::create_directories(u.en("usr/VELK/GRANDES"));
        const char *const fichero = "/usr/VELK/GRANDES/CONTORNO";
        idx_crea_fichero(fichero, 40);
        contornos = idx_abre_exigiendo(fichero, IDX_FICH_ESCRITURA, FALSO);
        const std::string texto = prueba_entrada_grande_lst(cuadro_de_pilares(60, 40));
        FILE *fi = tmpfile();
        fwrite(texto.data(), 1, texto.size(), fi);
        rewind(fi);
        ctxt_t t;
        uint16_t tipo = 0;
        std::string nombre;
        BOOL vacio = FALSO;
        bien = ctxt_abre(&t, fi, "DIBUJOS.LST") && ctxt_lee_ushort(&t, &tipo) && ctxt_lee_nombre(&t, &nombre) &&
               dibujos2_lee_lista(g, contornos, &t, &vacio) && !vacio;
        if (!bien) fprintf(stderr, "%s\n", t.error.c_str());
        ctxt_cierra(&t);
        fclose(fi);
    }
};

void CorteDelCuadroDePilares(benchmark::State &state)
{
    static Cuadro c;
    if (!c.bien) {
        state.SkipWithError("el cuadro no se lee");
        return;
    }
    uint32_t n = 0;
    uint64_t pedidos = 0, hechos = 0;
    uint32_t filas_max = 0, columnas_max = 0;
    for (auto _ : state) {
        c.g->ancho_cache = c.g->alto_cache = DBL_MAX;
        c.g->cabe_cache = 0;
        if (c.g->encajes != NULL) c.g->encajes->clear();   // each cut from nothing
        const uint64_t p0 = c.g->encajes_pedidos, h0 = c.g->encajes_hechos;
        array_t *nuevos = NULL;
        n = dibujos2_parte(c.g, &nuevos, c.caj, 1, "CUADRO DE PILARES", c.contornos, c.formatos);
        pedidos = c.g->encajes_pedidos - p0;
        hechos = c.g->encajes_hechos - h0;
        state.PauseTiming();
        for (uint32_t i = 0; i < n; i++) {
            const interior_t *in = dibujos_poligono((const dibujos_t *)arr_GetPuntero(nuevos, i), 0)->interior;
            filas_max = std::max(filas_max, in->num_filas);
            columnas_max = std::max(columnas_max, in->num_columnas);
        }
        if (nuevos != NULL) arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
        state.ResumeTiming();
    }
    state.counters["dibujos"] = n;
    state.counters["encajes_pedidos"] = (double)pedidos;
    state.counters["encajes_hechos"] = (double)hechos;
    state.counters["ahorrados"] = pedidos > 0 ? 1.0 - (double)hechos / (double)pedidos : 0.0;   // aim 0.5 or more
    state.counters["filas_max"] = filas_max;   // of a drawing's grid, borders included
    state.counters["columnas_max"] = columnas_max;
}
BENCHMARK(CorteDelCuadroDePilares)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- a move between full sheets

void escribe_fpl(const std::string &ruta, double w, double h)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    if (s == nullptr) return;
    vplan_define_capa(s, 1, "Dibujo", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    vplan_rectangulo(s, 0.0, 0.0, w, h);
    vplan_linea(s, 0.0, 0.0, w, h);
    vplan_texto(s, "P-1", w / 2, h / 2, 5, h / 10, h / 20, 1, 0, 0);
    vplan_cierra_salida(s);
}

std::function<void(const lumbra_composicion_t *)> s_ranura;

BOOL ranura(const lumbra_composicion_t *c)
{
    if (s_ranura) s_ranura(c);
    return FALSO;   // nothing to save
}

struct Composicion {
    BancoUnidad &u = banco_unidad();
    vplan_salida_t *pantalla = nullptr;
    std::string texto;
    Composicion()
    {
        u.copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"BRALDEN", "PLANOS"});
        pantalla = banco_abre_pantalla();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        itm_RegistraReceptores(entc_receptores());
        perif_formatos_defecto();
        lista_perifericos_t l = {};
        l.numero = 1;
        l.lista = static_cast<periferico_t *>(mem_calloc(1, sizeof(periferico_t)));
        periferico_t &d = l.lista[0];
        snprintf(d.nombre, sizeof d.nombre, "%s", "DXF A0");
        d.tipo = PT_DXF;
        d.formato = 0;   // A0
        d.limites = CIERTO;
        snprintf(d.dxf.directorio, sizeof d.dxf.directorio, "%s", "\\CAD");
        d.dxf.divEscala = 100;
        snprintf(d.dxf.phi, sizeof d.dxf.phi, "%s", "%%c");
        snprintf(d.dxf.tipoLetra, sizeof d.dxf.tipoLetra, "%s", "monotxt");
        d.dxf.paraAutocad = CIERTO;
        d.dxf.juegoCaracteres = 1;
        perif_graba_perifericos(&l);
        perif_libera_perifericos(&l);
        fs::create_directories(u.en("usr/VELK/TEMPORAL"));
        fs::create_directories(u.en("usr/VELK/PLANOS/BANCO"));
        fs::create_directories(u.en("usr/VELK/OBRAS/MOVER"));
        fs::create_directories(u.en("CAD"));
        lumbra_registra_dialogo(ranura);
        // 200 drawings of 40 x 30 cm, one family with its 18 x 6 cm title block
        texto = "VELK3D/BANCO\n1\nDistribucion\n0\n1\n200, 18.000000, 6.000000, <VACIO>\n0\n";
        for (unsigned k = 0; k < 200; k++) {
            const std::string fpl = "/usr/VELK/PLANOS/BANCO/D" + std::to_string(k) + ".FPL";
            if (!fs::exists(u.en(fpl.substr(1)))) escribe_fpl(fpl, 0.60, 0.40);
            entrada_lst e;
            e.nombre = "D" + std::to_string(k);
            pieza_lst p;
            p.contorno = prueba_rectangulo_lst(0, 0, 60, 40);
            p.nombre_contorno = e.nombre;
            p.fichero = fpl;
            e.piezas.push_back(p);
            texto += prueba_entrada_lst(e);
        }
        // and the drawing that moves, 20 x 15 cm: it joins one of the sheets
        const std::string fpl = "/usr/VELK/PLANOS/BANCO/S.FPL";
        escribe_fpl(fpl, 0.20, 0.15);
        entrada_lst e;
        e.nombre = "S";
        pieza_lst p;
        p.contorno = prueba_rectangulo_lst(0, 0, 20, 15);
        p.nombre_contorno = e.nombre;
        p.fichero = fpl;
        e.piezas.push_back(p);
        texto += prueba_entrada_lst(e);
        texto.replace(texto.find("\n200, "), 6, "\n201, ");
    }
    ~Composicion()
    {
        lumbra_registra_dialogo(nullptr);
        itm_RegistraReceptores(nullptr);
        gen_Termina();
    }
    void con_composicion(std::function<void(const lumbra_composicion_t *)> mide)
    {
        FILE *f = fopen(u.en("usr/VELK/TEMPORAL/DIBUJOS.LST").c_str(), "wb");
        fwrite(texto.data(), 1, texto.size(), f);
        fclose(f);
        std::error_code ec;
        fs::remove(u.en("usr/VELK/OBRAS/MOVER/FORMATOS.CFG"), ec);
        s_ranura = mide;
        lumbra_resultado_t r;
        lumbra_ejecuta("BANCO", nullptr, BATCH_NO, "/usr/VELK/OBRAS/MOVER", nullptr, 1, nullptr, nullptr, nullptr,
                       &r);
        s_ranura = nullptr;
    }
};

// The sheet holding the drawing of plot file S.FPL and the middle of its
// piece, in the composition view.
bool busca_pequeno(const DlgLumbra_t *d, uint32_t *hoja, double *x, double *y)
{
    for (uint32_t i = 0; i < planarray_num_planos(d->array_de_planos); i++) {
        const cplano_t *p = d->array_de_planos->planos[i];
        for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
            const char *clave = dibujos_obtener_clave(cplano_dibujo(p, j), 0);
            if (clave == NULL || std::string(clave).find("S.FPL") == std::string::npos) continue;
            array_t *pl = nullptr;
            if (!polidibu_obtener_poligono(dibujos_poligono(cplano_dibujo(p, j), 0), 1, d->c->contornos, &pl,
                                           nullptr))
                return false;
            double x0, y0, x1, y1;
            polig_limites(pl, &x0, &y0, &x1, &y1);
            arr_Destruir(pl);
            *hoja = i;
            *x = p->origen_x + (x0 + x1) / 2;
            *y = p->origen_y + (y0 + y1) / 2;
            return true;
        }
    }
    return false;
}

void MoverEntreHojasLlenas(benchmark::State &state)
{
    static Composicion b;
    double ms = 0;
    uint32_t hojas = 0, dibujos_destino = 0, dibujos_origen = 0;
    bool recompuesta = false;
    int32_t formato_antes = -1, formato_despues = -1;
    for (auto _ : state) {
        bool movido = false;
        b.con_composicion([&](const lumbra_composicion_t *c) {
            DlgLumbra_t *d = dlgcomp_crea(c);
            if (d == nullptr || !dlgcomp_pon_grupo(d, 0)) {
                if (d != nullptr) dlgcomp_destruye(&d);
                return;
            }
            planarray_t *a = d->array_de_planos;
            hojas = planarray_num_planos(a);
            if (hojas < 102) {
                dlgcomp_destruye(&d);
                return;
            }
            // the small drawing onto the middle of another sheet, over its drawing
            uint32_t origen = 0;
            double ox = 0, oy = 0;
            if (!busca_pequeno(d, &origen, &ox, &oy)) {
                dlgcomp_destruye(&d);
                return;
            }
            const uint32_t k = origen == 100 ? 101 : 100;
            const cplano_t *destino = a->planos[k];
            formato_antes = destino->formato_de_plano;
            const double w = cplano_ancho_formato(destino, d->array_de_formatos, d->array_de_formatos_falsos);
            const double h = cplano_alto_formato(destino, d->array_de_formatos, d->array_de_formatos_falsos);
            const polidibu_t *q = dibujos_poligono(cplano_dibujo(destino, 0), 0);
            const double qx = q->x, qy = q->y;
            OpMover_t *m = opmover_nuevo();
            const auto t0 = std::chrono::steady_clock::now();
            const BOOL elegido = opmover_elige(d, m, ox, oy);
            const int r = elegido ? opmover_suelta(d, m, destino->origen_x + w / 2, destino->origen_y + h / 2) : 0;
            ms = ms_desde(t0);
            movido = r == 1;
            if (!movido)
                fprintf(stderr, "hojas %u, elegido %d, suelta %d, formato %d, %g x %g\n", (unsigned)hojas, (int)elegido,
                        r, (int)formato_antes, w, h);
            if (!movido) opmover_cancela(d, m);
            dibujos_destino = cplano_num_dibujos(a->planos[k]);
            // composed again: the drawing that was there has a new place
            const polidibu_t *q1 = dibujos_poligono(cplano_dibujo(a->planos[k], 0), 0);
            recompuesta = q1->x != qx || q1->y != qy;
            formato_despues = a->planos[k]->formato_de_plano;
            dibujos_origen = cplano_num_dibujos(a->planos[origen]);
            opmover_libera_registro(&m);
            dlgcomp_destruye(&d);
        });
        if (!movido) {
            state.SkipWithError("el dibujo no se mueve");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["hojas"] = hojas;
    state.counters["dibujos_en_destino"] = dibujos_destino;
    state.counters["dibujos_en_origen"] = dibujos_origen;
    state.counters["recompuesta"] = recompuesta;
    state.counters["formato_antes"] = formato_antes;     // sizes from the largest: index 0 is A0
    state.counters["formato_despues"] = formato_despues;
}
BENCHMARK(MoverEntreHojasLlenas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

BENCHMARK_MAIN();
