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

static FILE *filedxf = NULL;

static void escribe(const char *texto) { lc_fwrite(texto, 1, strlen(texto), filedxf, MODULO_FUENTE, __LINE__); }

static void escribe_num(const char *grupo, double v)
{
    char b[64];
    snprintf(b, sizeof b, "%s\n%.6lf\n", grupo, v);
    escribe(b);
}

void lc_abre_dxf_depuracion(const char *ruta, const char *prefijo, int numero)
{
    ASERTO(filedxf == NULL);
    if (filedxf != NULL) return;
    std::string nombre(ruta);
    const size_t barra = nombre.find_last_of("\\/");
    if (barra != std::string::npos) nombre.erase(0, barra + 1);
    const size_t punto = nombre.find('.');
    if (punto != std::string::npos) nombre.erase(punto);
    vdir_crea_directorios("\\cad\\debug");
    const std::string carpeta = "\\cad\\debug\\" + nombre;
    vdir_crea_directorios(carpeta.c_str());
    char fichero[32];
    snprintf(fichero, sizeof fichero, "%04d", numero);
    const std::string completo = carpeta + "\\" + prefijo + fichero + ".DXF";
    filedxf = lc_fopen(completo.c_str(), "w", MODULO_FUENTE, __LINE__);
    static bool registrado = false;
    if (!registrado) atexit(lc_cierra_dxf_depuracion), registrado = true;
    escribe("  0\nSECTION\n  2\nENTITIES\n");
}

void lc_cierra_dxf_depuracion(void)
{
    if (filedxf == NULL) return;
    escribe("  0\nENDSEC\n  0\nEOF\n");
    lc_fclose(filedxf);
    filedxf = NULL;
}

void lc_dxf_linea(const char *capa, double x1, double y1, double x2, double y2)
{
    ASERTO(filedxf != NULL);
    if (filedxf == NULL) return;
    escribe("  0\nLINE\n");
    escribe(("  8\n" + std::string(capa) + "\n").c_str());
    escribe_num(" 10", 0.995 * x1 + 0.005 * x2);
    escribe_num(" 20", 0.995 * y1 + 0.005 * y2);
    escribe_num(" 11", 0.995 * x2 + 0.005 * x1);
    escribe_num(" 21", 0.995 * y2 + 0.005 * y1);
}

void lc_dxf_texto(const char *capa, double x, double y, double altura, double angulo, const char *texto)
{
    ASERTO(filedxf != NULL);
    if (filedxf == NULL) return;
    escribe("  0\nTEXT\n");
    escribe(("  8\n" + std::string(capa) + "\n").c_str());
    escribe_num(" 10", x);
    escribe_num(" 20", y);
    escribe_num(" 40", altura);
    escribe(("  1\n" + std::string(texto) + "\n").c_str());
    escribe_num(" 50", angulo * 180 / 3.141592653589793);
}
