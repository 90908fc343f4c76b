// The foundation-load sheet and the beam-drawing print list at size, on the
// job of banco_detalles_pilares.h (20 floors of 500 designed columns, every
// one starting on the foundation).  Times, optimised:
//   - the foundation-load sheet with its three labels a column (reference,
//     start-load table, start reinforcement), the overlap test of every
//     label and the plot file, through the plans table's slot as TRABEX
//     calls it, with the labels and sections TRABEX registers (aim: under
//     3 s).  The job has no force files, so each table is drawn with its
//     placeholders: the same boxes, lines and texts as with values;
//   - the beam-drawing print list for one beam plan a group, written to the
//     temporary folder (aim: under 50 ms).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "banco_detalles_pilares.h"
#include "cargcim.h"
#include "convers.h"
#include "defplano_opc.h"
#include "plcarcim.h"
#include "prueba_archivo.h"
#include "planos.h"
#include "plvigas.h"
#include "tipopl.h"
#include "tpllista.h"
#include "tplopc.h"
#include "velkperi.h"
#include "velkspy.h"

using namespace banco_detalles_pilares;

namespace {
// The sheet registered as TRABEX registers it at its start.
void registra_hoja(void) { cargcim_registra_lista_dibujos(); }
}   // namespace

int main()
{
    Banco banco;
    obra_t &o = banco.obra;
    for (uint16_t i = 0; i < o.numPilares; i++) o.pilar[i].cimentacion_o_apeo = 'C';
    conv_inicia();   // the unit names of the units-and-signs drawing
    registra_hoja();
    pil_cargcim_ajusta_num_planos(&o, 1, 0);   // one sheet, the default offsets

    // the sheet at 1:50 with references, starts, moments and shears
    plano_t p = {};
    p.tipo = CARGAS_CIMENTACION;
    tpl_plano_por_defecto(&p, 1);
    pl_cargas_cim_t &c = p.u.pl_cargas_cim;
    c.numero = 0;
    c.divEscala = 50;
    c.unidades = 1;
    c.decimales = 0;
    c.con_ref_pilares = c.con_arranques = c.con_momentos = c.cortantes = CIERTO;
    c.con_posicion = c.con_punto_fijo = c.con_desniveles = c.con_dimensiones = FALSO;   // no setting-out lines
    FILE *lista = fopen("/dev/null", "w");
    auto a = reloj::now();
    const BOOL dibujado =
        pil_cargcim_cargas_a_cimentacion(&o, 1, lista, 0, &c, NULL, NULL, NULL, 0, CIERTO, NULL);
    auto b = reloj::now();
    fclose(lista);
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema("/OBRAS/BANCO.TMP/CARCIM01.FPL", sistema);
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(sistema, ec);

    // the print list: one beam plan a group on a DXF device
    std::vector<plano_t> planos((size_t)o.numGrupos);
    for (uint16_t g = 0; g < o.numGrupos; g++) {
        planos[g] = plano_t{};
        planos[g].tipo = PLANO_VIGAS;
        planos[g].dibujar = 1;
        planos[g].u.pl_vigas = {g, g, 50, 20, 1, 0, 0, 0, 0, 0, 0, 0};
    }
    tipo_plano_t tipos = {};
    tipos.numero = (int32_t)planos.size();
    tipos.lista = planos.data();
    periferico_t perif[1] = {};
    perif[0].tipo = PT_DXF;
    lista_perifericos_t perifericos = {1, perif};
    vdir_crea_directorio("/usr/VELK/TEMPORAL");
    vdir_crea_directorio("/usr/VELK/ARCHIVO");   // the beam options' store the list reads
    {
        vdir_ruta_sistema("/usr/VELK/ARCHIVO/ARCHIVO.DAT", sistema);
        std::ofstream(sistema, std::ios::binary) << prueba_archivo_opcion(prueba_pret_archivo_t{});
    }
    auto d = reloj::now();
    const BOOL lista_escrita = plvigas_graba_lista(&o, &tipos, &perifericos);
    auto e = reloj::now();

    banco.titulo();
    std::printf("hoja de cargas en cimentacion con rotulos de %u pilares: %.1f ms (objetivo < 3000), %ju bytes%s\n",
                (unsigned)o.numPilares, ms(a, b), (uintmax_t)(ec ? 0 : bytes), dibujado ? "" : " [no dibujada]");
    std::printf("lista de impresion de planos de vigas, %zu planos: %.2f ms (objetivo < 50)%s\n", planos.size(),
                ms(d, e), lista_escrita ? "" : " [no escrita]");
    return dibujado && lista_escrita ? 0 : 1;
}
