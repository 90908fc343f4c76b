// The beam measurement at size: a job of 20 groups x 100 frames x 6 spans
// with 12 bar sizes, measured (aim: under 300 ms) and listed to a file
// with every span (aim: under 1 s).  The floor quantities of a floor of
// 500 solid panels on a 25 x 20 grid of 5 m whose edges are two 0.30 m
// beams each (2,090 beams, every fourth line of type 6, measured between
// the faces of the beams crossing them) (aim: under 100 ms), and the
// quantities table of 20 groups of that floor, records filled and the
// table written (aim: under 2 s).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "banco_obra.h"
#include "banco_planta.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "datmater.h"
#include "etv.h"
#include "impresio.h"
#include "medivig.h"
#include "mvg.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_archivo.h"
#include "prueba_planta.h"
#include "tabmedgr.h"
#include "velkconf.h"
#include "velklist.h"

namespace {

const int GRUPOS = 20, PORTICOS = 100, VANOS = 6, DIAMETROS = 12;

// Span v of a frame: top, bottom and erection bars and three stirrup
// zones over the twelve sizes.
etv_tramo_t vano(int v)
{
    etv_tramo_t e{};
    snprintf(e.refOrg, sizeof e.refOrg, "P%d", v + 1);
    snprintf(e.refExt, sizeof e.refExt, "P%d", v + 2);
    e.ancho = 30, e.alto = 60, e.luz = 500, e.longitud = 500, e.tipoTramo = 6;
    e.tipoNudoOrg = e.tipoNudoExt = 8, e.anchoInfOrg = e.anchoInfExt = 30;
    for (int i = 0; i < 3; i++) {
        e.negIzq[i] = {2, (uint8_t)((v + i) % DIAMETROS), 150};
        e.negPasaDer[i] = {2, (uint8_t)((v + i + 3) % DIAMETROS), 300};
        e.positivos[i] = {3, (uint8_t)((v + i + 6) % DIAMETROS), 480};
    }
    e.montajeNumero = 2, e.montajeDiam = 1, e.montajeLuz = 500;
    e.estriboIzq = {1, 1, 0, 0, 0, 10, 100};
    e.estriboCentro = {1, 1, 1, 1, 0, 20, 300};
    e.estriboDer = {1, 1, 0, 0, 0, 10, 100};
    return e;
}

const int PANYOS_X = 25, PANYOS_Y = 20;
const double PASO = 5.0;

// The grid floor of group 1: each edge of a panel two beams through a
// middle support.
planta_uni_t *planta_de_rejilla(void)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    const int mx = PANYOS_X + 1, my = PANYOS_Y + 1;
    std::vector<apoyo_t *> nudo((size_t)(mx * my));
    for (int j = 0; j < my; j++)
        for (int i = 0; i < mx; i++) nudo[(size_t)(j * mx + i)] = ap_crea(APO_VIGA, p_crea(i * PASO, j * PASO), NULL);
    auto N = [&](int i, int j) { return nudo[(size_t)(j * mx + i)]; };
    // h[j][i]: the two pieces from (i, j) to (i + 1, j); v[i][j]: from (i, j) to (i, j + 1)
    std::vector<std::vector<std::pair<trozo_viga_t *, trozo_viga_t *>>> h((size_t)my), v((size_t)mx);
    for (int j = 0; j < my; j++)
        for (int i = 0; i < PANYOS_X; i++) {
            apoyo_t *m = ap_crea(APO_VIGA, p_crea((i + 0.5) * PASO, j * PASO), NULL);
            const std::vector<trozo_viga_t *> t = banco_vigas_entre_apoyos(pl, {N(i, j), m, N(i + 1, j)}, VPLANA, 0);
            h[(size_t)j].push_back({t[0], t[1]});
        }
    for (int i = 0; i < mx; i++)
        for (int j = 0; j < PANYOS_Y; j++) {
            apoyo_t *m = ap_crea(APO_VIGA, p_crea(i * PASO, (j + 0.5) * PASO), NULL);
            const std::vector<trozo_viga_t *> t =
                banco_vigas_entre_apoyos(pl, {N(i, j), m, N(i, j + 1)}, i % 4 == 2 ? VTIPO_6 : VPLANA, 0);
            v[(size_t)i].push_back({t[0], t[1]});
        }
    std::vector<panyo_t *> panyos;
    for (int j = 0; j < PANYOS_Y; j++)
        for (int i = 0; i < PANYOS_X; i++) {
            auto abajo = h[(size_t)j][(size_t)i], arriba = h[(size_t)j + 1][(size_t)i];
            auto izq = v[(size_t)i][(size_t)j], der = v[(size_t)i + 1][(size_t)j];
            lista_t *l = l_crear();
            for (trozo_viga_t *t : {abajo.first, abajo.second, der.first, der.second, arriba.second, arriba.first,
                                    izq.second, izq.first})
                l_insertar_cola(t, l);
            panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.30, p_crea(i * PASO + 1, j * PASO + 1), 0.0, l, NULL, 0, 0, pl);
            l_destruir(l);
            for (trozo_viga_t *t : {abajo.first, abajo.second, der.first, der.second})
                prueba_pon_panyo_en_trozo(t, pa, LADO_TRV_IZQ);
            for (trozo_viga_t *t : {arriba.first, arriba.second, izq.first, izq.second})
                prueba_pon_panyo_en_trozo(t, pa, LADO_TRV_DER);
            l_insertar_cola(pa, pl_panyos(pl));
            panyos.push_back(pa);
        }
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
        trozo_viga_t *t = ((viga_t *)l_dato(n))->trozos_viga[0];
        if (t->panyo1 == NULL || t->panyo2 == NULL) l_insertar_cola(t, pl_sinPanyo(pl));
    }
    for (panyo_t *pa : panyos)
        if (!pa_rehace_recs(pa, pl)) std::abort();
    return pl;
}

}   // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);   // the job's concrete code and its materials file
    Internacional.idioma = 1;
    // the job first: making it loads the installed materials, which the
    // measurement's own sizes then stand in for
    banco_obra_de_grupos(&vdefObra, GRUPOS, "\\OBRAS\\BANCO.Q8E", "Banco");
    char nombres[DIAMETROS][8];
    diametro_t diam[DIAMETROS];
    for (int i = 0; i < DIAMETROS; i++) {
        const double mm = 6 + 2 * i;
        snprintf(nombres[i], sizeof nombres[i], "%.0f", mm);
        diam[i] = {nombres[i], mm, 3.14159265 * mm * mm / 4e6, (uint16_t)i, 0, 0, nullptr};
    }
    serie_diametros_t serie = {DIAMETROS, diam};
    uint16_t dif[DIAMETROS] = {};
    acero_t acero{};
    acero.indAceroDif = dif;
    char nombreAcero[8] = "B500S";
    acero_dif_t aceroDif{};
    aceroDif.nombre = nombreAcero;
    DatMater.numAceros = 1, DatMater.acero = &acero, DatMater.numSeries = 1, DatMater.serie = &serie;
    DatMater.numAcerosDif = 1, DatMater.aceroDif = &aceroDif;
    std::filesystem::create_directories(unidad.en("OBRAS"));
    std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
    {   // the drawing options archive the hook length is read from
        const std::string a = prueba_archivo_opcion(prueba_pret_archivo_t{});
        FILE *f = fopen(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT").c_str(), "wb");
        if (f == NULL) std::abort();
        fwrite(a.data(), 1, a.size(), f);
        fclose(f);
    }

    std::vector<etv_tramo_t> vanos;
    for (int v = 0; v < VANOS; v++) vanos.push_back(vano(v));
    auto carga = [&] {
        mvg_IniciaCarga(&vdefObra);
        for (uint16_t g = 1; g <= GRUPOS; g++) {
            mvg_PonPorticosGrupo(g, PORTICOS);
            for (uint16_t p = 0; p < PORTICOS; p++) mvg_MidePortico(g, p, vanos.data(), NULL, VANOS);
        }
        mvg_TerminaCarga();
    };
    const banco_tiempos_t medida = banco_mide(3, [&] {
        carga();
        mvg_LiberarDatosVigas();
    });
    printf("%d spans measured: best %.1f ms, mean %.1f ms (aim < 300 ms)\n", GRUPOS * PORTICOS * VANOS, medida.mejor,
           medida.suma / 3);

    carga();
    const banco_tiempos_t listado = banco_mide(3, [&] {
        vimpr_datos_t datos{};
        vimpr_datos_defecto(&datos);
        datos.lineasPag = 100;
        datos.colsLinea = 200;
        vimpr_salida_t *salida = vimpr_abre_salida("\\MEDICION.TXT", &datos);
        if (salida == NULL || !mvg_ImprimeMedicion(salida, &datos, &vdefObra, CIERTO, CIERTO)) std::abort();
        vimpr_cierra_salida(salida);
    });
    mvg_LiberarDatosVigas();
    printf("measurement listing with every span: best %.1f ms, mean %.1f ms (aim < 1000 ms)\n", listado.mejor,
           listado.suma / 3);

    setenv("VELKTEST", "1", 1);   // the warning of a job without results answers at once
    planta_uni_t *pl = planta_de_rejilla();
    const banco_tiempos_t planta = banco_mide(3, [&] {
        medivig_planta_t m{};
        medivig_medicion_planta(pl, &m, NULL, 1);
        if (!(m.supForj > 0)) std::abort();
    });
    medivig_planta_t m{};
    medivig_medicion_planta(pl, &m, NULL, 1);
    printf("floor quantities, %u beams and %u panels (slab %.2f m2, side %.2f m2, type-6 beams %.2f m3): best %.1f ms, "
           "mean %.1f ms (aim < 100 ms)\n",
           (unsigned)l_longitud(pl_vigas(pl)), (unsigned)l_longitud(pl_panyos(pl)), m.supForj, m.supLatVigas,
           m.volVigasT6, planta.mejor, planta.suma / 3);
    const banco_tiempos_t tabla = banco_mide(1, [&] {
        std::vector<mediRepl_t> r((size_t)GRUPOS + 1);
        for (uint16_t g = 0; g <= GRUPOS; g++) medivig_medicion_grupo(g, pl, &r[g]);
        medivig_libera_caches();
        char fichero[] = "\\TABLAS.TXT";
        listado_t *l = vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO);
        if (l == NULL || !tabmedgr_escribe(l, r.data(), &vdefObra, 1, 0, GRUPOS)) std::abort();
        vlist_cierra_listado(l);
        for (mediRepl_t &m : r) medivig_libera_grupo(&m);
    });
    printf("quantities table of %d groups: %.1f ms (aim < 2000 ms)\n", GRUPOS, tabla.mejor);
    pl_borra(pl);
    return 0;
}
