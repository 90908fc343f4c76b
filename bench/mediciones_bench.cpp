// The beam measurement at size: a job of 20 groups x 100 frames x 6 spans
// with 12 bar sizes, measured (aim: under 300 ms) and listed to a file
// with every span (aim: under 1 s).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "banco_obra.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "datmater.h"
#include "etv.h"
#include "impresio.h"
#include "mvg.h"
#include "obra.h"
#include "prueba_archivo.h"
#include "velkconf.h"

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

}   // namespace

int main()
{
    BancoUnidad unidad;
    const std::filesystem::path construida = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK";
    for (const char *c : {"BRALDEN", "Q8W"}) {
        std::filesystem::create_directories(unidad.en(std::string("usr/VELK/") + c));
        std::error_code ec;
        std::filesystem::copy(construida / c, unidad.en(std::string("usr/VELK/") + c),
                              std::filesystem::copy_options::recursive, ec);
    }
    Internacional.idioma = 1;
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
    banco_obra_de_grupos(&vdefObra, GRUPOS, "\\OBRAS\\BANCO.Q8E", "Banco");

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
    return 0;
}
