// plvigas.cpp - the beam plans handed over to the outside beam-drawing program (see plvigas.h).
#define MODULO_FUENTE "plvigas"
#include "plvigas.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "defplano_opc.h"
#include "medvigas.h"
#include "obra.h"
#include "opcdib.h"
#include "opdvigas.h"
#include "planos.h"
#include "plat_proceso.h"
#include "plumytam.h"
#include "tabarmlo.h"
#include "tipopl.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkcapa.h"
#include "velkb2c.h"
#include "velkdir.h"
#include "velkperi.h"
#include "velkspy.h"

// First value that no longer fits the three bytes of pon24; the text heights are checked against
// it before they are written.
#define MAXIMO_24 (1L << 24)

namespace {

// Three bytes, highest first: 12000 is 0x002EE0 and goes out as 00 2E E0. Bits above the lowest 24
// are dropped without notice.
void pon24(std::string &b, long v)
{
    b += (char)((v >> 16) & 0xFF);
    b += (char)((v >> 8) & 0xFF);
    b += (char)(v & 0xFF);
}

void pon_marca(std::string &b, BOOL si) { b += si ? 'S' : 'N'; }

// "%-n.ns" of t.
void pon_texto(std::string &b, const char *t, size_t n)
{
    // NULL gives n spaces, a longer text is cut and a shorter one is padded, so the field takes
    // exactly n bytes with no terminator and what follows keeps its place.
    std::string s = t != NULL ? t : "";
    if (s.size() > n) s.resize(n);
    s.resize(n, ' ');
    b += s;
}

// Read in step with s_plumas: place k of both tables makes layer record k. Adding or moving a code
// means doing the same there and in the count of 15 written with them.
const int16_t s_codigos[15] = {1512, 1514, 1516, 1519, 1521, 1524, 1526, 1528, 1530, 1532, 1534, 1537, 1539, 1541, 1562};
// The pen of each layer: the pen of the text size at that place of VIGAS.PLT, or a fixed pen (negative).
const int s_plumas[15] = {0, -1, 1, -1, 5, 2, -3, -3, -3, 7, -1, 4, -1, -1, -3};

// Uses the fixed scale 50 rather than a plan's own, as the layer table is written once for all the
// plans. The height is not needed.
BYTE pluma_tamanyo(int16_t tam)
{
    double h = 0.;
    return plumytam_altura_texto(50, tam, &h);
}

// Writes b to a temporary of ruta's folder and renames it over ruta.
BOOL graba_entero(const char *ruta, const std::string &b)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    // In the same folder as the target, so the rename does not have to cross volumes.
    const std::string temporal = std::string(sistema) + ".$$$";
    FILE *f = fopen(temporal.c_str(), "wb");
    if (f == NULL) {
        aviso_interno("No se puede escribir %s", FALSO, ruta);
        return FALSO;
    }
    const BOOL bien = fwrite(b.data(), 1, b.size(), f) == b.size() && fflush(f) == 0;
    // fclose comes first so the file is closed even after a failed write, and the rename is
    // reached only if everything before it went well. On failure the temporary is removed and
    // whatever ruta held stays as it was.
    if (fclose(f) != 0 || !bien || rename(temporal.c_str(), sistema) != 0) {
        remove(temporal.c_str());
        aviso_interno("No se puede escribir %s", FALSO, ruta);
        return FALSO;
    }
    return CIERTO;
}

}   // namespace

// Builds the whole list in memory and writes it in the last step, so a refusal leaves an earlier
// list file untouched. One unsuitable plan refuses them all. The order is fixed: general options,
// steels, number of plans, job path, plan records, layers and closing mark.
BOOL plvigas_graba_lista(obra_t *obra, const tipo_plano_t *tipopl, const lista_perifericos_t *perifericos)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || tipopl == NULL) return FALSO;
    // the job's path without its extension
    std::string ruta = obra->nombre != NULL ? obra->nombre : "";
    // A dot counts as an extension only after the last separator: "/a.b/casa" stays whole, while
    // "/a.b/casa.x" loses ".x".
    const size_t punto = ruta.find_last_of('.'), barra = ruta.find_last_of("/\\");
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) ruta.resize(punto);
    // pon_texto would cut a longer path to 256 characters without a word, so it is refused here.
    if (ruta.size() > 256) {
        aviso_interno("La ruta de la obra tiene %u caracteres y el programa de dibujo de vigas lee 256: no se le "
                      "pasan los planos de vigas",
                      FALSO, (unsigned)ruta.size());
        return FALSO;
    }
    // the beam options live in the installation's archive; opening a missing
    // one would end the program, so the hand-over is refused and it goes on
    if (!vdir_existe_fichero(B2C_FICHERO_AREA)) {
        aviso_interno("Falta el archivo de opciones %s: no se pasan los planos de vigas", FALSO, B2C_FICHERO_AREA);
        return FALSO;
    }
    defplano_vigas_t tam = {};
    defplano_lee_vigas(&tam);
    opciones_dibujo_vigas opd = {};
    opd_lee(&opd);
    opcdib_t od = {};
    opcdib_lee(&od);

    std::string b;
    // Thousandths rounded to the nearest, so a length of 12.0 is written as 12000 even if its
    // product falls a hair short.
    pon24(b, (long)std::floor(tabarmlo_longitud_maxima(obra->normaHorm) * 1000. + 0.5));
    pon_texto(b, od.prefijo_posicion, 4);
    pon_texto(b, od.sufijo_posicion, 4);
    pon_marca(b, opd.rotular_SUPERIOR_INFERIOR_ESTRIBOS);
    pon_marca(b, opd.longitud_armadura_negativa_pasante);
    pon_marca(b, opd.acumulado_estribos_en_detalle_corte);
    pon_marca(b, opd.flecha_cotas_patillas_y_anclaje_montaje_y_positivos);
    b += opd.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas;
    pon_marca(b, opd.rotular_escala_en_portico_y_secciones);
    pon_marca(b, opd.simplificar_acotacion_anclajes);
    pon_marca(b, opd.rotular_distancia_portaestribos_y_positivos);
    pon_marca(b, opd.rotular_textos_positivos_debajo_de_barra);
    pon_marca(b, opd.armadura_tipificada_en_positivos);
    pon_marca(b, opd.dibujar_barras_en_viga);
    pon_marca(b, opd.invertir_posicion_de_barras);
    // the steels and diameters, through a file of their own
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(PLVIGAS_LISTA, sistema);
    const std::string aceros = std::string(sistema) + ".ac$";
    // medv_graba_aceros writes to an open file, so its output passes through a temporary opened
    // for both writing and reading, then joins the text in memory.
    FILE *f = fopen(aceros.c_str(), "w+b");
    if (f == NULL) {
        aviso_interno("No se puede escribir %s", FALSO, PLVIGAS_LISTA);
        return FALSO;
    }
    const BOOL bien = medv_graba_aceros(f, obra);
    std::string tabla;
    if (bien) {
        // A repositioning is required between writing and reading the same stream. c is an int so
        // that a 0xFF byte is not taken for the end of the file.
        rewind(f);
        for (int c; (c = fgetc(f)) != EOF;) tabla += (char)c;
    }
    fclose(f);
    remove(aceros.c_str());
    if (!bien) return FALSO;   // said there
    b += tabla;

    // The plans are gathered apart because their number goes ahead of them and is known only after
    // the loop.
    std::string planos;
    int n = 0;
    for (int32_t i = 0; i < tipopl->numero && tipopl->lista != NULL; i++) {
        const plano_t &p = tipopl->lista[i];
        if (!p.dibujar || p.tipo != PLANO_VIGAS) continue;
        const pl_vigas_t &v = p.u.pl_vigas;
        // USHRT_MAX leaves an end open: from group 0, or up to the job's last group. Unlike in the
        // setting-out plans, a range beyond the job is refused, not clamped.
        const long g0 = v.inicial == USHRT_MAX ? 0 : v.inicial;
        const long g1 = v.final == USHRT_MAX ? (long)obra->numGrupos : v.final;
        if (g0 > (long)obra->numGrupos || g1 > (long)obra->numGrupos || g0 > g1) {
            aviso_interno("El plano de vigas %d va de %ld a %ld y la obra tiene los grupos 0 a %d: no se pasan los "
                          "planos de vigas",
                          FALSO, (int)i + 1, g0, g1, (int)obra->numGrupos);
            return FALSO;
        }
        // Each scale is written as one byte, and zero would not be a scale, hence 1 to 255.
        if (v.divEscala <= 0 || v.divEscala > 255 || v.divEscalaSecciones <= 0 || v.divEscalaSecciones > 255) {
            aviso_interno("El plano de vigas %d tiene la escala 1:%d y las secciones 1:%d; el programa de dibujo de "
                          "vigas lee hasta 1:255: no se le pasan los planos de vigas",
                          FALSO, (int)i + 1, (int)v.divEscala, (int)v.divEscalaSecciones);
            return FALSO;
        }
        // An index outside the list, or no list at all, gives -1, which the next test refuses like
        // any other unsupported device.
        const int32_t tipo = perifericos != NULL && p.periferico >= 0 && p.periferico < perifericos->numero &&
                                     perifericos->lista != NULL
                                 ? perifericos->lista[p.periferico].tipo
                                 : -1;
        if (tipo != PT_DXF && tipo != PT_IMPR_WIN) {
            aviso_interno("El plano de vigas %d no va a un fichero DXF ni a una impresora: no se pasan los planos de "
                          "vigas",
                          FALSO, (int)i + 1);
            return FALSO;
        }
        planos += (char)(g0 & 0xFF);
        planos += (char)(g1 & 0xFF);
        planos += (char)v.divEscala;
        planos += (char)v.divEscalaSecciones;
        planos += (char)(tipo == PT_DXF ? 5 : 3);
        pon_marca(planos, v.con_tabla_medi != 0);
        // The table brings the summary with it: a plan with the table alone writes S S, one with
        // the summary alone N S.
        pon_marca(planos, v.con_tabla_medi != 0 || v.con_resumen_medi != 0);
        for (int k = 0; k < 9; k++) {
            double h = 0.;
            const BYTE pluma = plumytam_altura_texto(v.divEscala, tam.tam[k], &h);
            // Paper height times scale, in thousandths: a height of 0.0025 at 1:50 gives 0.0025 *
            // 50 * 1000 = 125.
            const long mm = (long)std::floor(v.divEscala * h * 1000. + 0.5);
            if (mm <= 0 || mm >= MAXIMO_24) {
                aviso_interno("El plano de vigas %d da a su texto %d la altura de %ld mm: no se pasan los planos de "
                              "vigas",
                              FALSO, (int)i + 1, k + 1, mm);
                return FALSO;
            }
            planos += (char)pluma;
            pon24(planos, mm);
        }
        n++;
    }
    b += (char)(n & 0xFF);
    pon_texto(b, ruta.c_str(), 256);
    b += planos;

    capas_t capas = {};
    capa_lee_capas_usuario(PLANO_VIGAS, &capas);
    b += (char)15;
    // Each record takes 24 bytes: 20 of name, the pen, the colour and two zeros. A component
    // without a name goes to layer "0", and a colour outside 1 to 250 becomes 1.
    for (int k = 0; k < 15; k++) {
        int32_t color = 1;
        const char *nombre = capa_datos_componente(s_codigos[k], &capas, &color);
        pon_texto(b, nombre != NULL ? nombre : "0", 20);
        b += (char)(s_plumas[k] >= 0 ? pluma_tamanyo(tam.tam[s_plumas[k]]) : -s_plumas[k]);
        b += (char)(color >= 1 && color <= 250 ? color : 1);
        b += '\0';
        b += '\0';
    }
    capa_libera_capas(&capas);
    // These 259 bytes close the list, and pln_vuelve_de_planos_de_vigas looks for them to tell a
    // complete file from a cut one. Changing their length means changing it there too.
    b += "FIN";
    b += std::string(256, ' ');
    return graba_entero(PLVIGAS_LISTA, b);
}

BOOL plvigas_graba_relevo(void)
{
    // A 256-byte record of spaces with fields at fixed places and no terminators; the program name
    // starts at 12, so it must fit in the remaining 244.
    std::string b(256, ' ');
    b[0] = '9';
    memcpy(&b[9], "D12", 3);
    memcpy(&b[12], PLVIGAS_PROGRAMA, strlen(PLVIGAS_PROGRAMA));
    return graba_entero(PLVIGAS_RELEVO, b);
}

// Does nothing unless SI_BASIC is defined in the environment. The list is written before the
// hand-over that announces it, and the program is asked to end only when both are on disk.
void pln_imprime_planos_de_vigas(int16_t, obra_t *obra, tipo_plano_t *tipopl, lista_perifericos_t *perifericos,
                                 pln_fin_destruir_y_salir_t fin_destruir_y_salir)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || !plat_entorno_definido("SI_BASIC")) return;
    if (!plvigas_graba_lista(obra, tipopl, perifericos)) return;
    if (!plvigas_graba_relevo()) {
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(PLVIGAS_LISTA, sistema);
        remove(sistema);   // no run is pending without its hand-over
        return;
    }
    if (fin_destruir_y_salir != NULL) fin_destruir_y_salir(0);
}

// Answers 1 if a complete list was found, even when it is deleted here or the deletion fails. No
// file at all is the ordinary case and gives 0 without a notice.
int16_t pln_vuelve_de_planos_de_vigas(int16_t borrar)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(PLVIGAS_LISTA, sistema);
    FILE *f = fopen(sistema, "rb");
    if (f == NULL) return 0;
    BOOL entera = FALSO;
    // The seek fails on a file shorter than the closing mark, which leaves it as incomplete.
    if (fseek(f, -259, SEEK_END) == 0) {
        char cola[259];
        entera = fread(cola, 1, sizeof cola, f) == sizeof cola && memcmp(cola, "FIN", 3) == 0 &&
                 std::string(cola + 3, 256) == std::string(256, ' ');
    }
    // Closed before the removal, since Windows does not delete a file that is still open this way.
    // An incomplete list is removed whatever borrar says.
    fclose(f);
    if (!entera || borrar) {
        if (!entera) aviso_interno("La lista de planos de vigas %s no est\xA0 completa: se borra", FALSO, PLVIGAS_LISTA);
        if (remove(sistema) != 0)
            aviso_interno("No se puede borrar la lista de planos de vigas %s", FALSO, PLVIGAS_LISTA);
    }
    return entera ? 1 : 0;
}
