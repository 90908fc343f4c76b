// vis3d_dxf.cpp - the 3D view exported to DXF.
#include "vis3d_dxf.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogos.h"
#include "dlgdxf3d.h"
#include "dlginfo.h"
#include "getelem.h"
#include "lin_elem.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vis3d.h"
#include "vis3d_ocultacion.h"
#include "vol_proy.h"
#include "volumen.h"
#include "vplan.h"
#include "vplan_atributos.h"

// Draws the current picture of the view into a DXF channel. The button's entry finds the target
// name and hands it to vis3d_exporta_a, which checks the state and the folder, opens the channel,
// defines the layers and runs one of two loops: one reads each selected element again, the other
// walks the prepared volumes. Both loops show progress and let the dialog's events through after
// each item, so exportando serves as guard against a second export and as the stop signal. A
// stopped channel is destroyed; otherwise it is closed with a check, and then the dialog is given
// back.
#define MODULO_FUENTE "vis3d_dxf (VISTA3D)"

// ---------------------------------------------------------------- layers

void vis3d_nombre_capa(const char *texto, char *nombre, size_t n)
{
    if (nombre == NULL || n == 0) return;
    size_t k = 0;
    // Room is kept for the terminator: n = 256 allows 255 characters, and n = 1 copies nothing and
    // leaves an empty name.
    const size_t maximo = n - 1 < 255 ? n - 1 : 255;
    for (const char *c = texto != NULL ? texto : ""; *c != '\0' && k < maximo; c++) {
        // The unsigned value matters: an accented letter above 127 may be negative as a plain
        // char, would pass the test below 32 and be lost. With the cast only real control
        // characters and the listed signs change, so "A/B" becomes "A_B".
        const unsigned char u = (unsigned char)*c;
        nombre[k++] = (u < 32 || u == 127 || std::strchr("<>/\\\":;?*|='", *c) != NULL) ? '_' : *c;
    }
    nombre[k] = '\0';
}

// Indexed by the element kind, which is also the layer number; slot 0 only fills the place, since
// the loop starts at 1.
static const uint16_t s_mensaje_capa[11] = {0, 1626, 1433, 1627, 1628, 1629, 1946, 1947, 1948, 1949, 1950};

void vis3d_define_capas_dxf(vplan_salida_t *salida)
{
    if (salida == NULL) return;
    for (int capa = 1; capa <= 10; capa++) {
        char *texto = msg_copia_texto_entorno(s_mensaje_capa[capa], 0);
        char nombre[256];
        // A NULL text gives an empty name here, which the line after the release replaces by
        // VISUAL3D_ and the layer number.
        vis3d_nombre_capa(texto, nombre, sizeof nombre);
        if (texto != NULL) msg_libera_copia(texto);
        if (nombre[0] == '\0') std::snprintf(nombre, sizeof nombre, "VISUAL3D_%d", capa);
        vplan_define_capa(salida, (BYTE)capa, nombre, 1, (BYTE)capa, 0, 0);
    }
}

void vis3d_capa_de_tipo(vplan_salida_t *salida, uint32_t tipo)
{
    if (salida == NULL || tipo == 7 || tipo == 10) return;   // pumps and nodes draw nothing
    if (tipo < 1 || tipo > 10) {
        ERROR_INTERNO();
        return;
    }
    vplan_pon_capa(salida, (BYTE)tipo);
}

// ---------------------------------------------------------------- the export

// Whether a file can be made in the folder of ruta: a probe beside it,
// made and removed; FALSO with the reason.
static BOOL carpeta_escribible(const char *ruta, std::string *razon)
{
    const std::string prueba = std::string(ruta) + ".$$$";
    FILE *f = lc_fopen_sin_control(prueba.c_str(), "wb");
    if (f == NULL) {
        *razon = std::strerror(errno != 0 ? errno : EACCES);
        return FALSO;
    }
    const bool bien = std::fputc('\n', f) != EOF;
    const int e = errno;
    const bool cerrado = std::fclose(f) == 0;
    vdir_borra_fichero(prueba.c_str());
    if (!bien || !cerrado) {
        *razon = std::strerror(e != 0 ? e : EIO);
        return FALSO;
    }
    return CIERTO;
}

// The progress line from ENTORNO 224, which takes two unsigned longs;
// another format gives the figures alone.
static void progreso(dlgvis3d_t *d, const std::string &formato, unsigned long i, unsigned long n)
{
    if (d->dialogo == NULL) return;
    char t[160];
    if (!formato.empty())
        std::snprintf(t, sizeof t, formato.c_str(), i, n);
    else
        std::snprintf(t, sizeof t, "%lu / %lu", i, n);
    dlg_SetTextoItem(d->dialogo, dlg_GetItem(d->dialogo, VIS3D_PROGRESO), t);
}

// ENTORNO 224 when its conversions are exactly two %lu.
static std::string formato_progreso(void)
{
    char *t = msg_expande_entorno("#224#");
    std::string f = t != NULL ? t : "";
    if (t != NULL) msg_libera(t);
    int lu = 0;
    for (size_t p = 0; p < f.size(); p++) {
        if (f[p] != '%') continue;
        if (p + 1 < f.size() && f[p + 1] == '%') {
            p++;
            continue;
        }
        if (f.compare(p, 3, "%lu") != 0) return "";
        lu++;
    }
    return lu == 2 ? f : "";
}

static void dibuja_lineas(dlgvis3d_t *d, vplan_salida_t *salida, BOOL dxf3D, const std::string &formato,
                          bool *parado)
{
    for (uint32_t s = 0; s < d->num_de_seleccionados && !*parado; s++) {
        progreso(d, formato, s + 1, d->num_de_seleccionados);
        LinElem lin;
        Volumen vol;
        int16_t mirar_centro = 0;
        double cx = 0, cy = 0, cz = 0;
        uint8_t color = 0;
        uint32_t tipo = 0;
        // An element that cannot be read is passed over and the progress still advances. Kinds 7
        // and 10 are left out here as well, because vis3d_capa_de_tipo would leave the previous
        // element's layer current for them.
        if (getelem_geometria(d->seleccionados[s], &lin, 0, &mirar_centro, &cx, &cy, &cz, &color,
                              (int)d->tipo_modelado, &vol, 0, &tipo, d->tam_simbolo) &&
            tipo != 7 && tipo != 10) {
            vis3d_capa_de_tipo(salida, tipo);
            lin.dibuja(salida, d->vista, d->zonas, NULL, dxf3D);
            vol.dibuja(salida, (int)d->tipo_modelado, d->vista, dxf3D, 0);
        }
        if (vis3d_hay_que_parar(d)) *parado = true;
    }
}

static void dibuja_volumenes(dlgvis3d_t *d, vplan_salida_t *salida, const std::string &formato, bool *parado)
{
    vplan_define_capa(salida, 0, VIS3D_CAPA_VOLUMENES, 1, 7, 0, 0);
    vplan_pon_capa(salida, 0);
    const uint32_t n = d->proyectados->num_de_objetos();
    for (uint32_t i = 0; i < n && !*parado; i++) {
        progreso(d, formato, i + 1, n);
        d->proyectados->objeto(i).dibuja(salida, (int)d->tipo_modelado);
        if (vis3d_hay_que_parar(d)) *parado = true;
    }
}

BOOL vis3d_exporta_a(dlgvis3d_t *d, const char *ruta, BOOL dxf3D)
{
    ASERTO_PUNTERO(d);
    // The loops below and the preparation process dialog events, so a second request can arrive
    // while one is running; these flags turn it away.
    if (d == NULL || ruta == NULL || d->exportando || d->calculando_ocultacion || d->dibujando) return FALSO;
    const BOOL volumenes = (BOOL)(d->tipo_modelado == SOLIDO || d->tipo_modelado == SOMBREADO);
    if (volumenes) {
        dxf3D = FALSO;   // the hidden-surface picture is a plane one
        if (!d->ocultacion_calculada && !vis3d_calcula_ocultacion(d)) return FALSO;   // stopped: nothing to export
        if (d->proyectados == NULL) return FALSO;
    }
    std::string razon;
    if (!carpeta_escribible(ruta, &razon)) {
        di_DlogInfoEntorno("#2465#", ruta, razon.c_str());
        return FALSO;
    }
    vplan_salida_t *salida = dxf3D ? vplan_crea_salida_dxf_3D(ruta, 100, "_", "monotxt", CIERTO, CIERTO)
                                   : vplan_crea_salida_dxf(ruta, 100, "_", "monotxt", CIERTO, CIERTO);
    if (salida == NULL) {
        di_DlogInfoEntorno("#2465#", ruta, "DXF");
        return FALSO;
    }
    // Raised before the loops because vis3d_hay_que_parar reports a stop by clearing it. A paint
    // that comes meanwhile leaves its pass pending instead of changing the selection being walked.
    d->exportando = 1;
    if (d->dialogo != NULL) {
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_PARAR), CIERTO);
        // The bars stay disabled during the loops: a turn between two elements would put two
        // projections in one drawing.
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_BARRA_X), FALSO);
        dlg_HabilitaItem(dlg_GetItem(d->dialogo, VIS3D_BARRA_Z), FALSO);
    }
    vis3d_define_capas_dxf(salida);
    vplan_pon_pluma(salida, 1);
    const std::string formato = formato_progreso();
    bool parado = false;
    if (volumenes)
        dibuja_volumenes(d, salida, formato, &parado);
    else
        dibuja_lineas(d, salida, dxf3D, formato, &parado);
    parado = parado || !d->exportando;
    int error = 0;
    bool escrito = false;
    if (parado)
        vplan_destruye_salida(salida);   // nothing written: the old file stays
    else                                 // written under a temporary name, then renamed
        escrito = vplan_cierra_salida_dxf_comprobando(salida, &error) != FALSO;
    // Cleared before vis3d_termina_actividad, which starts a pending pass; with the flag still up
    // the view would count as busy.
    d->exportando = 0;
    vis3d_termina_actividad(d);
    if (!parado && !escrito) {   // a full disk: the old file stays, the reason is said
        di_DlogInfoEntorno("#2465#", ruta, std::strerror(error != 0 ? error : EIO));
        return FALSO;
    }
    // The stop message comes after vis3d_termina_actividad because that call clears item 21 and
    // would wipe it.
    if (parado && d->dialogo != NULL) {
        char *t = msg_expande_entorno("#2464#");
        dlg_SetTextoItem(d->dialogo, dlg_GetItem(d->dialogo, VIS3D_PROGRESO), t != NULL ? t : "");
        if (t != NULL) msg_libera(t);
    }
    return parado ? FALSO : CIERTO;
}

void vis3d_exporta_dxf(dlgvis3d_t *d)
{
    if (d == NULL) return;
    // A test run writes the test file without asking, unless the session
    // being replayed answers the export's dialog itself.
    if (std::getenv("VELKTEST") == NULL || vis3d_sesion_sigue_en(DLGDXF3D_DIALOGO)) {
        int16_t dxf3D = 0;
        char *nombre = NULL;
        if (!dlgdxf3d_pide_fichero(d->tipo_modelado, &dxf3D, &nombre)) return;
        vis3d_exporta_a(d, nombre, dxf3D ? CIERTO : FALSO);
        // The name belongs to this function once the dialog has been accepted, and is freed
        // whatever the export returned.
        cad_libera(nombre);
        return;
    }
    ASERTO_TEXTO(d->tipo_modelado == SOLIDO, "dlgvis3d->tipo_modelado == SOLIDO");
    vdir_crea_ruta(VIS3D_DXF_PRUEBA, FALSO);
    vis3d_exporta_a(d, VIS3D_DXF_PRUEBA, FALSO);
}
