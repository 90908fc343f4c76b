// drumel.cpp - the calculation drivers (see drumel.h).
#include "drumel.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "plat_caja.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "plat_ventanas.h"


static std::string ruta_sistema(const std::string &ruta)
{
    char r[4096];
    if (plat_ruta_sistema(ruta.c_str(), r, sizeof r) != 0) return std::string();
    return r;
}

// Appends one line to the record, flushed and closed at once, so that a
// driver or step that dies leaves every line before it.
static void registra(const std::string &linea)
{
    std::string r = ruta_sistema(DRUMEL_REGISTRO);
    if (r.empty()) return;
    FILE *f = fopen(r.c_str(), "ab");
    if (f == NULL) {
        std::string carpeta = r.substr(0, r.find_last_of('/'));
        ::mkdir(carpeta.c_str(), 0777);
        f = fopen(r.c_str(), "ab");
        if (f == NULL) return;
    }
    fputs(linea.c_str(), f);
    fputs("\r\n", f);
    fclose(f);
}

void drumel_registro_inicia(const char *driver)
{
    std::string r = ruta_sistema(DRUMEL_REGISTRO);
    if (!r.empty()) ::unlink(r.c_str());
    registra(driver);
}

void drumel_registro_fin(int codigo)
{
    registra("fin\t" + std::to_string(codigo));
}

static std::string fichero_motivo(const char *nombre)
{
    std::string n = nombre;
    for (char &c : n) c = (char)toupper((unsigned char)c);
    return ruta_sistema(std::string(DRUMEL_CARPETA_MOTIVOS) + n + ".ERR");
}

// The first line of the step's reason file, tabs and control characters
// made blanks, cut to DRUMEL_MAX_MOTIVO characters.
static std::string lee_motivo(const char *nombre)
{
    std::string r = fichero_motivo(nombre);
    FILE *f = r.empty() ? NULL : fopen(r.c_str(), "rb");
    if (f == NULL) return std::string();
    std::string m;
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n' && c != '\r' && c != 0x1A) {
        if (m.size() < DRUMEL_MAX_MOTIVO) m += (unsigned char)c < 0x20 ? ' ' : (char)c;
    }
    fclose(f);
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
}

// The whole of a file, false when it cannot be read.
static bool lee_entero(const std::string &ruta, std::string *datos)
{
    FILE *f = fopen(ruta.c_str(), "rb");
    if (f == NULL) return false;
    datos->clear();
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) datos->append(buf, n);
    const bool bien = ferror(f) == 0;
    fclose(f);
    return bien;
}

// Writes datos under ruta + "$" and renames it over ruta once it is whole
// and on the disk.
static bool escribe_entero(const std::string &ruta, const std::string &datos)
{
    const std::string tmp = ruta + "$";
    FILE *f = fopen(tmp.c_str(), "wb");
    if (f == NULL) return false;
    bool bien = fwrite(datos.data(), 1, datos.size(), f) == datos.size();
    bien = fflush(f) == 0 && bien;
    bien = fsync(fileno(f)) == 0 && bien;
    bien = fclose(f) == 0 && bien;
    if (bien) bien = ::rename(tmp.c_str(), ruta.c_str()) == 0;
    if (!bien) ::unlink(tmp.c_str());
    return bien;
}

bool drumel_guarda_obra(const char *ruta_obra)
{
    if (ruta_obra == NULL || strchr(ruta_obra, '\r') != NULL || strchr(ruta_obra, '\n') != NULL) return false;
    const std::string origen = ruta_sistema(ruta_obra), copia = ruta_sistema(DRUMEL_OBRA_GUARDADA);
    std::string datos;
    if (origen.empty() || copia.empty() || !lee_entero(origen, &datos)) return false;
    ::mkdir(copia.substr(0, copia.find_last_of('/')).c_str(), 0777);
    return escribe_entero(copia, std::string(ruta_obra) + "\r\n" + datos);
}

bool drumel_restaura_obra(void)
{
    const std::string copia = ruta_sistema(DRUMEL_OBRA_GUARDADA);
    std::string datos;
    if (copia.empty() || !lee_entero(copia, &datos)) return false;
    const size_t fin = datos.find("\r\n");
    if (fin == std::string::npos) return false;
    // only over the job's file that is there: a copy names no other place
    const std::string destino = ruta_sistema(datos.substr(0, fin));
    struct stat st;
    if (destino.empty() || ::stat(destino.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (!escribe_entero(destino, datos.substr(fin + 2))) return false;
    ::unlink(copia.c_str());
    return true;
}

void drumel_descarta_obra(void)
{
    const std::string copia = ruta_sistema(DRUMEL_OBRA_GUARDADA);
    if (!copia.empty()) ::unlink(copia.c_str());
}

// Set while DRUMEL's road runs: a stop then puts the job back.
static bool s_en_calculo = false;

int ejecuta_paso(const char *programa, const char *nombre, const char *argumento)
{
    std::string motivo = fichero_motivo(nombre);
    if (!motivo.empty()) ::unlink(motivo.c_str());
    const char *args[] = {argumento, NULL};
    const int codigo = plat_proceso_ejecuta(programa, argumento != NULL ? args : NULL);
    registra(std::string(nombre) + "\t" + std::to_string(codigo) + "\t" + lee_motivo(nombre));
    return codigo;
}

void muestra_error(const char *texto, const char *nombre)
{
    plat_pitido(PLAT_PITIDO_ERROR);
    if (getenv("VELKTEST") != NULL) return;
    char mensaje[80];
    snprintf(mensaje, sizeof mensaje, "%s%s", texto, nombre);
    // the window system is opened for the box alone: a run without a box
    // needs no screen
    static bool abierto = false;
    if (!abierto) {
        plat_ventanas_inicia();
        abierto = true;
    }
    plat_caja_mensaje(mensaje, NULL, PLAT_MB_OK, PLAT_MB_ERROR);
}

void comprueba_resultado(int codigo, const char *nombre, int parar)
{
    if (codigo == -1)
        muestra_error(DRUMEL_NO_PUEDO, nombre);
    else if (codigo != 0)
        muestra_error(DRUMEL_ERROR_EJECUTANDO, nombre);
    if (codigo != 0 && parar) {
        if (s_en_calculo) drumel_restaura_obra();
        drumel_registro_fin(4);
        exit(4);
    }
}

#define PASO(n) "\\usr\\velk\\win32\\" n ".exe", n

int ejecuta_calculo(void)
{
    drumel_registro_inicia("drumel");
    drumel_descarta_obra();   // a copy of an earlier run is never put back on this one
    s_en_calculo = true;
    const int a = ejecuta_paso(PASO("takra"), NULL);
    if (a == 11)
        comprueba_resultado(ejecuta_paso(PASO("dorvale"), "prulos.tmp"), "dorvale", 1);
    else
        comprueba_resultado(a, "takra", 1);
    comprueba_resultado(ejecuta_paso(PASO("noltra"), NULL), "noltra", 1);
    comprueba_resultado(ejecuta_paso(PASO("galend"), NULL), "galend", 1);
    if (a == 11) {
        comprueba_resultado(ejecuta_paso(PASO("marnek"), NULL), "marnek", 1);
        comprueba_resultado(ejecuta_paso(PASO("vestrin"), NULL), "vestrin", 1);
        comprueba_resultado(ejecuta_paso(PASO("quellin"), NULL), "quellin", 1);
    }
    comprueba_resultado(ejecuta_paso(PASO("kirvo"), NULL), "kirvo", 1);
    comprueba_resultado(ejecuta_paso(PASO("kondra"), NULL), "kondra", 0);
    drumel_descarta_obra();
    s_en_calculo = false;
    drumel_registro_fin(0);
    return 0;
}

int ejecuta_rearmado(void)
{
    drumel_registro_inicia("foskel");
    comprueba_resultado(ejecuta_paso(PASO("vestrin"), NULL), "vestrin", 1);
    comprueba_resultado(ejecuta_paso(PASO("quellin"), NULL), "quellin", 1);
    drumel_registro_fin(0);
    return 0;
}
