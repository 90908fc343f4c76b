// lcdxfdep.cpp - the slab model's debug drawings.
#define MODULO_FUENTE "loscomun (LOSALIB2)"
#include "lcdxfdep.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"

// Writes a DXF drawing as group code and value pairs to one shared stream, filedxf, while
// tablacapas tells which part of the file is being written. The layer calls take a drawing from
// state 0 through 1 to 2, but a first entity in state 0 goes straight to 2 by starting ENTITIES
// itself. Closing completes whatever section is pending and resets both variables, so another
// drawing can be opened.
static FILE *filedxf = NULL;
static int tablacapas = 2;   // 0 table may start, 1 writing it, 2 entities

static void escribe(const char *texto) { lc_fwrite(texto, 1, strlen(texto), filedxf, MODULO_FUENTE, __LINE__); }

static void escribe_num(const char *grupo, double v)
{
    char b[64];
    snprintf(b, sizeof b, "%s\n%.6lf\n", grupo, v);
    escribe(b);
}

void lc_abre_dxf_depuracion(const char *ruta, const char *prefijo, int numero, BOOL tabla_capas)
{
    ASERTO(filedxf == NULL);
    if (filedxf != NULL) return;
    std::string nombre(ruta);
    // Cuts the folders first and then from the first dot, so \obras\nave.1.dat gives nave; a dot
    // in a folder name does no harm because the folders are already gone.
    const size_t barra = nombre.find_last_of("\\/");
    if (barra != std::string::npos) nombre.erase(0, barra + 1);
    const size_t punto = nombre.find('.');
    if (punto != std::string::npos) nombre.erase(punto);
    vdir_crea_directorios("\\cad\\debug");
    const std::string carpeta = "\\cad\\debug\\" + nombre;
    vdir_crea_directorios(carpeta.c_str());
    char fichero[32];
    // Four digits are a minimum: 7 gives 0007, and 12345 keeps its five digits.
    snprintf(fichero, sizeof fichero, "%04d", numero);
    const std::string completo = carpeta + "\\" + prefijo + fichero + ".DXF";
    filedxf = lc_fopen(completo.c_str(), "w", MODULO_FUENTE, __LINE__);
    static bool registrado = false;
    // Registered once however many drawings are opened; at exit the handler returns at once if the
    // last one was already closed.
    if (!registrado) atexit(lc_cierra_dxf_depuracion), registrado = true;
    if (filedxf == NULL) return;
    tablacapas = tabla_capas ? 0 : 2;
    if (!tabla_capas) escribe("  0\nSECTION\n  2\nENTITIES\n");
}

BOOL lc_dxf_depuracion_abierta(void) { return filedxf != NULL; }

lc_dxf_apartado_t lc_dxf_aparta(void)
{
    // The state travels with the stream, since a drawing set aside in the middle of its layer
    // table must resume there. Until it is given back, closing and the exit handler do not reach
    // it.
    lc_dxf_apartado_t a = {filedxf, tablacapas};
    filedxf = NULL;
    tablacapas = 2;
    return a;
}

void lc_dxf_repone(lc_dxf_apartado_t apartado)
{
    // The current drawing is closed before filedxf is overwritten, or its stream would be lost
    // without its ending.
    lc_cierra_dxf_depuracion();
    filedxf = apartado.f;
    tablacapas = apartado.tablacapas;
}

void lc_cierra_dxf_depuracion(void)
{
    if (filedxf == NULL) return;
    if (tablacapas == 1) lc_dxf_fin_capas();              // a table left open is ended
    // Reached in state 0 when neither layers nor entities were written: an empty ENTITIES section
    // is started so that the ENDSEC below has something to end. A table just ended above has
    // already started it and left state 2.
    if (tablacapas == 0) escribe("  0\nSECTION\n  2\nENTITIES\n");
    escribe("  0\nENDSEC\n  0\nEOF\n");
    lc_fclose(filedxf);
    filedxf = NULL;
    tablacapas = 2;
}

void lc_dxf_linea(const char *capa, double x1, double y1, double x2, double y2)
{
    ASERTO(filedxf != NULL);
    ASERTO(tablacapas != 1);
    if (filedxf == NULL || tablacapas == 1) return;
    if (tablacapas == 0) escribe("  0\nSECTION\n  2\nENTITIES\n"), tablacapas = 2;
    escribe("  0\nLINE\n");
    escribe(("  8\n" + std::string(capa) + "\n").c_str());
    // Each end moves towards the other: from x 0 to 100 the line is drawn from 0.5 to 99.5.
    escribe_num(" 10", 0.995 * x1 + 0.005 * x2);
    escribe_num(" 20", 0.995 * y1 + 0.005 * y2);
    escribe_num(" 11", 0.995 * x2 + 0.005 * x1);
    escribe_num(" 21", 0.995 * y2 + 0.005 * y1);
}

void lc_dxf_texto(const char *capa, double x, double y, double altura, double angulo, const char *texto)
{
    ASERTO(filedxf != NULL);
    ASERTO(tablacapas != 1);
    if (filedxf == NULL || tablacapas == 1) return;
    if (tablacapas == 0) escribe("  0\nSECTION\n  2\nENTITIES\n"), tablacapas = 2;
    escribe("  0\nTEXT\n");
    escribe(("  8\n" + std::string(capa) + "\n").c_str());
    escribe_num(" 10", x);
    escribe_num(" 20", y);
    escribe_num(" 40", altura);
    escribe(("  1\n" + std::string(texto) + "\n").c_str());
    // DXF text rotation is in degrees.
    escribe_num(" 50", angulo * 180 / 3.141592653589793);
}

void lc_dxf_circulo(const char *capa, double x, double y, double radio)
{
    ASERTO(filedxf != NULL);
    ASERTO(tablacapas != 1);
    if (filedxf == NULL || tablacapas == 1) return;
    if (tablacapas == 0) escribe("  0\nSECTION\n  2\nENTITIES\n"), tablacapas = 2;
    escribe("  0\nCIRCLE\n");
    escribe(("  8\n" + std::string(capa) + "\n").c_str());
    escribe_num(" 10", x);
    escribe_num(" 20", y);
    escribe_num(" 40", radio);
}

void lc_dxf_inicia_capas(int n)
{
    ASERTO(filedxf != NULL);
    ASERTO(tablacapas == 0);
    if (filedxf == NULL || tablacapas != 0) return;
    char b[64];
    // Group 70 announces the number of layers ahead of them, so the caller must know n before
    // writing the first.
    snprintf(b, sizeof b, "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n%d\n", n);
    escribe(b);
    tablacapas = 1;
}

void lc_dxf_capa(const char *nombre, int color)
{
    ASERTO(filedxf != NULL);
    ASERTO(tablacapas == 1);
    if (filedxf == NULL || tablacapas != 1) return;
    char b[64];
    // The leading line break ends the layer's name, which is put in front of this text below.
    snprintf(b, sizeof b, "\n 70\n0\n 62\n%d\n", color);
    escribe(("  0\nLAYER\n  2\n" + std::string(nombre) + b).c_str());
}

void lc_dxf_fin_capas(void)
{
    ASERTO(filedxf != NULL);
    ASERTO(tablacapas == 1);
    if (filedxf == NULL || tablacapas != 1) return;
    escribe("  0\nENDTAB\n  0\nENDSEC\n");
    tablacapas = 2;
    escribe("  0\nSECTION\n  2\nENTITIES\n");
}
