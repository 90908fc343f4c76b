// cgresp.cpp - the legend of the result sheets (cgresp.h).
#define MODULO_FUENTE "cgresp (PLANOS)"
#include "cgresp.h"

#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "descapa.h"
#include "dibcp.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// NULL gives an empty string, and a text of only blanks ends up empty too. Spaces and tabs go, but
// line breaks stay: "P1 \t" becomes "P1".
std::string sin_blancos_finales(const char *t)
{
    std::string s = t != NULL ? t : "";
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// "#n#: valor" expanded from the environment's catalogue.
std::string linea(uint16_t n, const std::string &valor)
{
    // The longest key a uint16_t can give is "#65535#", 7 characters plus the terminator, so 16
    // bytes are enough.
    char clave[16];
    snprintf(clave, sizeof clave, "#%u#", (unsigned)n);
    char *t = msg_expande_entorno(clave);
    // The text is copied into r before msg_libera releases t. If the catalogue returns NULL, the
    // line is still built, as ": valor".
    std::string r = (t != NULL ? t : "") + std::string(": ") + valor;
    if (t != NULL) msg_libera(t);
    return r;
}

// Adding 0.5 before the cast rounds a positive divisor to the nearest integer: 49.6 gives "1:50",
// where the cast alone would give "1:49".
std::string escala_texto(double divisor) { return cad_formato_texto("1:%d", (int)(divisor + 0.5)); }

}   // namespace

// Gathers the legend's texts in order, asks for the drawing's path and draws them there.
// rutaLeyenda must have room for VELK_MAX_PATH characters, because the path is copied into it
// without a length check.
BOOL cgresp_dibuja_leyenda(const char *prefijo, int32_t numero1, const char *titulo, int32_t numero2,
                           const char *nombreGrupo, double escala, double escalaSecciones, const char *hormForj,
                           const char *hormCim, const char *etiqueta1, const char *acero1, const char *etiqueta2,
                           const char *acero2, const char *etiqueta3, const char *acero3, const char *dirBase,
                           const char *nombreObra, obra_t *obra, int16_t con_cuadro, int32_t numLineasArmBase,
                           char *const *lineasArmBase, array_t *nombresFpl, char *rutaLeyenda, double *anchoLeyenda,
                           double *altoLeyenda)
{
    // The outputs are cleared before the first possible return, so after FALSO the caller finds an
    // empty path and zero sizes.
    rutaLeyenda[0] = '\0';
    *anchoLeyenda = *altoLeyenda = 0.;
    if (prefijo == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    char base[DIBCP_MAX_NOMBRE];
    const int32_t numeros[2] = {numero1, numero2};
    if (!dibcp_nombre_dibujo(base, sizeof base, "%s%02d%02d", prefijo, numeros, 2)) {
        aviso_interno("La leyenda del plano %d, grupo %d no tiene nombre de dibujo: no se dibuja", FALSO, (int)numero1,
                      (int)numero2);
        return FALSO;
    }
    std::vector<std::string> l;
    // This line is added even when the name is blank, so the list has at least one element when
    // the array is allocated below.
    l.push_back(sin_blancos_finales(nombreGrupo));
    if (con_cuadro) {
        l.push_back(sin_blancos_finales(titulo));
        // With both concretes there are two lines, 2326 and 2327. hormCim alone still uses 2327,
        // while hormForj alone uses 274.
        if (hormCim != NULL) {
            if (hormForj != NULL) l.push_back(linea(2326, hormForj));
            l.push_back(linea(2327, hormCim));
        } else if (hormForj != NULL) {
            l.push_back(linea(274, hormForj));
        }
        if (acero1 != NULL) {
            if (etiqueta1 != NULL && acero2 != NULL && strcmp(acero1, acero2) != 0) {
                l.push_back(std::string(etiqueta1) + ": " + acero1);
                l.push_back(std::string(etiqueta2 != NULL ? etiqueta2 : "") + ": " + acero2);
                if (acero3 != NULL) l.push_back(std::string(etiqueta3 != NULL ? etiqueta3 : "") + ": " + acero3);
            } else {
                l.push_back(linea(275, acero1));
            }
        }
    }
    // These lines are added with or without con_cuadro. A NULL entry becomes an empty line, so the
    // later ones keep their position.
    for (int32_t i = 0; lineasArmBase != NULL && i < numLineasArmBase; i++)
        l.push_back(lineasArmBase[i] != NULL ? lineasArmBase[i] : "");
    if (con_cuadro) {
        if (escalaSecciones != 0. && (int)(escalaSecciones + 0.5) != (int)(escala + 0.5)) {
            l.push_back(linea(633, escala_texto(escala)));
            l.push_back(linea(634, escala_texto(escalaSecciones)));
        } else {
            l.push_back(linea(127, escala_texto(escala)));
        }
    }
    // Starts empty so that the check after the call can tell whether a path was written.
    char ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(dirBase, nombreObra, base, obra, ruta);
    if (ruta[0] == '\0') {
        aviso_interno("La leyenda %s no tiene fichero de dibujo: no se dibuja", FALSO, base);
        return FALSO;
    }
    // Registered before drawing, so the list keeps the path even if leyenda_dibuja then fails.
    if (nombresFpl != NULL) arr_AnyadirCADENA(nombresFpl, ruta);
    int32_t n = (int32_t)l.size();
    char **lineas = static_cast<char **>(mem_calloc((size_t)n, sizeof(char *)));
    for (int32_t i = 0; i < n; i++) lineas[i] = cad_duplica(l[i].c_str());
    double ancho = 0., alto = 0.;
    const BOOL dibujada = leyenda_dibuja(lineas, n, NULL, 50, 2, ruta, &ancho, &alto);
    // Released before the result is looked at, so both outcomes free the copies.
    leyenda_libera_lineas(&lineas, &n);
    if (!dibujada) return FALSO;
    strcpy(rutaLeyenda, ruta);
    *anchoLeyenda = ancho;
    *altoLeyenda = alto;
    return CIERTO;
}

// Writes one part to the list, enclosed between a "1" line and a "0" line; the order of the writes
// in between is the record's layout.
BOOL cgresp_graba_parte(FILE *lista, const char *ruta, double ancho, double alto, const char *tituloDibujo)
{
    if (lista == NULL || ruta == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    fputs("1\r\n", lista);
    tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
    tpl_graba_rectangulo(lista, ancho, alto);
    // The temporary string lives until the end of the whole call, so its c_str() remains valid
    // while the line is written.
    tpl_graba_linea(lista, cad_formato_texto("Tit. %s", tituloDibujo != NULL ? tituloDibujo : "").c_str(),
                    TPL_MAX_NOMBRE_PARTE);
    tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
    fputs("0\r\n", lista);
    return CIERTO;
}

// Draws the legend and records it in lista as a part. The unnamed parameter between acero3 and
// dirBase is ignored.
BOOL cgresp_graba_leyenda(const char *prefijo, int32_t numero1, const char *titulo, int32_t numero2,
                          const char *nombreGrupo, double escala, double escalaSecciones, const char *hormForj,
                          const char *hormCim, const char *etiqueta1, const char *acero1, const char *etiqueta2,
                          const char *acero2, const char *etiqueta3, const char *acero3, const char *,
                          const char *dirBase, const char *nombreObra, obra_t *obra, FILE *lista,
                          const char *tituloDibujo, int16_t con_cuadro, int32_t numLineasArmBase,
                          char *const *lineasArmBase, array_t *nombresFpl)
{
    // Checked before drawing, so no drawing is produced when there is no list to record it in.
    if (lista == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    char ruta[VELK_MAX_PATH];
    double ancho = 0., alto = 0.;
    // The && makes the order matter: the part is written only once the drawing has succeeded and
    // has filled in ruta, ancho and alto.
    return cgresp_dibuja_leyenda(prefijo, numero1, titulo, numero2, nombreGrupo, escala, escalaSecciones, hormForj,
                                 hormCim, etiqueta1, acero1, etiqueta2, acero2, etiqueta3, acero3, dirBase, nombreObra,
                                 obra, con_cuadro, numLineasArmBase, lineasArmBase, nombresFpl, ruta, &ancho, &alto) &&
           cgresp_graba_parte(lista, ruta, ancho, alto, tituloDibujo);
}
